#pragma once
// The growing output buffer of the codec writers. When a write would pass the
// end, the buffer grows to the larger of twice its length and its length plus
// what is needed. The buffer is raw memory, never zero-filled and grown in place
// where the allocator can (realloc), because filling and copying a vector at
// each growth cost large outputs more than writing them; Finish copies the bytes
// written into a vector of exactly their size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace OstrelCore::Utils::Prefs::Serialization {

class ByteWriter {
public:
    explicit ByteWriter(std::size_t initialSize)
        : size_(std::max<std::size_t>(initialSize, 1)), buffer_(Allocate(size_)) {}

    // Makes room for n more bytes.
    void Ensure(std::size_t n) {
        if (n > size_ - position_) Grow(n);
    }
    void Put(std::uint8_t b) {
        Ensure(1);
        buffer_[position_++] = b;
    }
    void PutBytes(const void* bytes, std::size_t n) {
        Ensure(n);
        if (n) std::memcpy(buffer_.get() + position_, bytes, n);
        position_ += n;
    }
    // The byte loops write through a local pointer: a byte store may alias this
    // object's own members, which would otherwise be reloaded after each byte.
    template <class T>
    void PutLittle(T value) {
        Ensure(sizeof(T));
        std::uint8_t* p = Cursor();
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            p[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
        }
        position_ += sizeof(T);
    }
    template <class T>
    void PutBig(T value, std::size_t width = sizeof(T)) {
        Ensure(width);
        std::uint8_t* p = Cursor();
        for (std::size_t i = 0; i < width; ++i) {
            p[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * (width - 1 - i)));
        }
        position_ += width;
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

    // Direct writes: Ensure(n), write at most n bytes at Cursor(), then Advance
    // over those that count (bytes past the new position are never read).
    std::uint8_t* Cursor() noexcept { return buffer_.get() + position_; }
    void Advance(std::size_t n) noexcept { position_ += n; }

    std::size_t Position() const noexcept { return position_; }
    // A byte already written (for heads that are patched afterwards).
    std::uint8_t& At(std::size_t i) noexcept { return buffer_[i]; }
    // Moves the write position back (never forward) to rewrite from there.
    void Rewind(std::size_t position) noexcept { position_ = std::min(position, position_); }

    std::vector<std::uint8_t> Finish() && {
        return std::vector<std::uint8_t>(buffer_.get(), buffer_.get() + position_);
    }

private:
    struct Free {
        void operator()(std::uint8_t* p) const noexcept { std::free(p); }
    };
    using Buffer = std::unique_ptr<std::uint8_t[], Free>;

    static Buffer Allocate(std::size_t n) {
        auto* p = static_cast<std::uint8_t*>(std::malloc(n));
        if (!p) throw std::bad_alloc();
        return Buffer(p);
    }
    void Grow(std::size_t n) {
        const std::size_t size = std::max(2 * size_, size_ + n);
        auto* p = static_cast<std::uint8_t*>(std::realloc(buffer_.get(), size));
        if (!p) throw std::bad_alloc();
        buffer_.release();
        buffer_.reset(p);
        size_ = size;
    }

    std::size_t size_;
    Buffer buffer_;
    std::size_t position_ = 0;
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
