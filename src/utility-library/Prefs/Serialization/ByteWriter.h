#pragma once
// The growing output buffer of the codec writers. When a write would pass the
// end, the buffer grows to the larger of twice its length and its length plus
// what is needed. Finish trims it to the bytes written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace OstrelCore::Utils::Prefs::Serialization {

class ByteWriter {
public:
    explicit ByteWriter(std::size_t initialSize) : buffer_(std::max<std::size_t>(initialSize, 1)) {}

    // Makes room for n more bytes.
    void Ensure(std::size_t n) {
        if (n > buffer_.size() - position_) Grow(n);
    }
    void Put(std::uint8_t b) {
        Ensure(1);
        buffer_[position_++] = b;
    }
    void PutBytes(const void* bytes, std::size_t n) {
        Ensure(n);
        if (n) std::memcpy(buffer_.data() + position_, bytes, n);
        position_ += n;
    }
    template <class T>
    void PutLittle(T value) {
        Ensure(sizeof(T));
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            buffer_[position_++] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
        }
    }
    template <class T>
    void PutBig(T value, std::size_t width = sizeof(T)) {
        Ensure(width);
        for (std::size_t i = width; i-- > 0;) {
            buffer_[position_++] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
        }
    }
    void PutFloatLittle(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        PutLittle(bits);
    }
    void PutDoubleLittle(double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        PutLittle(bits);
    }

    // Direct writes: Ensure(n), write at most n bytes at Cursor(), then Advance.
    std::uint8_t* Cursor() noexcept { return buffer_.data() + position_; }
    void Advance(std::size_t n) noexcept { position_ += n; }

    std::size_t Position() const noexcept { return position_; }
    // A byte already written (for heads that are patched afterwards).
    std::uint8_t& At(std::size_t i) noexcept { return buffer_[i]; }
    // Moves the write position back (never forward) to rewrite from there.
    void Rewind(std::size_t position) noexcept { position_ = std::min(position, position_); }

    std::vector<std::uint8_t> Finish() && {
        buffer_.resize(position_);
        return std::move(buffer_);
    }

private:
    void Grow(std::size_t n) {
        const std::size_t length = buffer_.size();
        buffer_.resize(std::max(2 * length, length + n));
    }

    std::vector<std::uint8_t> buffer_;
    std::size_t position_ = 0;
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
