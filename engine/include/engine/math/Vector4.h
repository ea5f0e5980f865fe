#pragma once
// A 4D vector of floats: matrix rows and columns, homogeneous points.
//
// == and != are approximate: two vectors are equal when the square of their
// distance is below 1e-10 (kEpsilon squared). Equals compares exactly. A default
// vector is (0, 0, 0, 0). Converts implicitly from Vector3 and Vector2 (missing
// components 0) and to them (extra components dropped).
#include <cmath>
#include <iosfwd>
#include <limits>

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(float x, float y) : x(x), y(y) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    // Component 0 to 3; any other index throws IndexOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // This vector scaled to length 1; a vector shorter than kEpsilon becomes zero.
    void Normalize();
    // Multiplies component by component.
    constexpr void Scale(const Vector4& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
        w *= scale.w;
    }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const;
    constexpr bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);  // t clamped to [0, 1]
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Moves current toward target by at most maxDistanceDelta, never past it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
    // The part of a along b; zero when b is zero.
    static Vector4 Project(const Vector4& a, const Vector4& b);

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    constexpr Vector4& operator+=(const Vector4& b) { return *this = *this + b; }
    constexpr Vector4& operator-=(const Vector4& b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }

    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector4 Vector4::negativeInfinity{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

// Prints "(x, y, z, w)" with full float precision, for test output and logs.
std::ostream& operator<<(std::ostream& out, const Vector4& v);

}  // namespace engine
