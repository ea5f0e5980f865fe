#pragma once
// A colour of four floats, nominally 0 to 1 (r, g, b, alpha); operations do not clamp.
//
// == and != are approximate, as for Vector4: equal when the squared distance of
// the four components is below 1e-10. A default colour is (0, 0, 0, 0), clear.
// Converts implicitly to and from Vector4.
#include <iosfwd>

#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;  // (1, 0.92, 0.016): a warm yellow, not pure (1, 1, 0)
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Component 0 to 3 (r, g, b, a); any other index throws IndexOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;

    // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    static Color Lerp(const Color& from, const Color& to, float t);  // t clamped to [0, 1]
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    constexpr Color& operator+=(const Color& y) { return *this = *this + y; }
    constexpr Color& operator-=(const Color& y) { return *this = *this - y; }
    constexpr Color& operator*=(const Color& y) { return *this = *this * y; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    constexpr Color& operator/=(float d) { return *this = *this / d; }

    friend constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
    friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }
    constexpr bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Prints "RGBA(r, g, b, a)" with full float precision, for test output and logs.
std::ostream& operator<<(std::ostream& out, const Color& c);

}  // namespace engine
