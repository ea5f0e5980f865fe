#pragma once
// A colour of four bytes (r, g, b, alpha), 0 to 255 each.
//
// Decision: from a Color, each component is clamped to [0, 1], multiplied by 255
// and rounded to the nearest byte, an exact half to the even neighbour (0.5 gives
// 128, the product 127.5); NaN gives 0. To a Color, each byte is divided by 255.
// == compares exactly. A default colour is (0, 0, 0, 0).
#include <cstdint>
#include <iosfwd>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    Color32(const Color& c);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Component 0 to 3 (r, g, b, a); any other index throws IndexOutOfRangeException.
    std::uint8_t& operator[](int index);
    std::uint8_t operator[](int index) const;

    friend constexpr bool operator==(const Color32& x, const Color32& y) = default;
};

// Prints "RGBA(r, g, b, a)" with the bytes as numbers.
std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace engine
