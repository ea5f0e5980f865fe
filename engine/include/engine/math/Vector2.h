#pragma once
// A 2D vector or point of floats.
//
// == and != are approximate: two vectors are equal when the square of their
// distance is below 1e-10 (kEpsilon squared), so values that differ by float
// rounding compare equal. Equals compares exactly. A default vector is (0, 0).
// Converts to and from Vector3 (the z is dropped, or 0).
#include <cmath>
#include <iosfwd>
#include <limits>

namespace engine {

struct Vector2 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Component 0 (x) or 1 (y); any other index throws IndexOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // This vector scaled to length 1; a vector shorter than kEpsilon becomes zero.
    void Normalize();
    // Multiplies component by component.
    constexpr void Scale(const Vector2& scale) {
        x *= scale.x;
        y *= scale.y;
    }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;
    constexpr bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);  // t clamped to [0, 1]
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves current toward target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle between the two directions in degrees, [0, 180]; 0 if either is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle from `from` to `to` in degrees, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    // Mirrors inDirection about the line whose normal is inNormal (a unit vector).
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(const Vector2& b) { return *this = *this + b; }
    constexpr Vector2& operator-=(const Vector2& b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }

    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

// Prints "(x, y)" with full float precision, for test output and logs.
std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace engine
