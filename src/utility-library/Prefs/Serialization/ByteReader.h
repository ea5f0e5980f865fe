#pragma once
// The bounds-checked input of the codec readers. Every read checks the
// remaining length first and raises the codec's error (Error) instead of
// passing the end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace OstrelCore::Utils::Prefs::Serialization {

template <class Error>
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> data, std::size_t position = 0)
        : data_(data.data()), size_(data.size()), position_(position) {
        if (position_ > size_) Truncated();
    }

    std::size_t Position() const noexcept { return position_; }
    std::size_t Size() const noexcept { return size_; }
    std::size_t Remaining() const noexcept { return size_ - position_; }
    bool AtEnd() const noexcept { return position_ >= size_; }

    void Need(std::size_t n) const {
        if (n > size_ - position_) Truncated();
    }
    // Raises when `count` items of at least `minBytes` each cannot fit in the rest.
    void NeedItems(std::uint64_t count, std::size_t minBytes) const {
        if (minBytes != 0 && count > (size_ - position_) / minBytes) {
            throw Error("The input announces " + std::to_string(count) + " items but holds only " +
                        std::to_string(size_ - position_) + " more bytes.");
        }
    }

    std::uint8_t Peek() const {
        Need(1);
        return data_[position_];
    }
    std::uint8_t U8() {
        Need(1);
        return data_[position_++];
    }
    // n bytes in place; the position moves past them.
    const std::uint8_t* Take(std::size_t n) {
        Need(n);
        const std::uint8_t* p = data_ + position_;
        position_ += n;
        return p;
    }
    void Skip(std::size_t n) { Take(n); }

    template <class T>
    T Little() {
        const std::uint8_t* p = Take(sizeof(T));
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
        return static_cast<T>(v);
    }
    // An unsigned number of `width` bytes (1 to 8), high byte first.
    std::uint64_t Big(std::size_t width) {
        const std::uint8_t* p = Take(width);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i) v = (v << 8) | p[i];
        return v;
    }
    float FloatLittle() {
        const std::uint32_t bits = Little<std::uint32_t>();
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    double DoubleLittle() {
        const std::uint64_t bits = Little<std::uint64_t>();
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }

    [[noreturn]] void Truncated() const { throw Error("Unexpected end of input: the data is truncated or damaged."); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_;
};

// Counts one level of nesting for as long as it lives.
template <class Error>
class DepthGuard {
public:
    DepthGuard(int& depth, int limit) : depth_(depth) {
        if (++depth_ > limit) {
            --depth_;
            throw Error("Containers are nested more than " + std::to_string(limit) + " levels deep.");
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
