#pragma once
// A 3D vector or point of floats; positions, directions, scales and Euler angles.
// The axes are left-handed: x right, y up, z forward (into the screen).
//
// == and != are approximate: two vectors are equal when the square of their
// distance is below 1e-10 (kEpsilon squared), so values that differ by float
// rounding compare equal. Equals compares exactly. A default vector is (0, 0, 0).
// Converts to and from Vector2 implicitly: z is 0 on the way in, dropped on the way out.
#include <cmath>
#include <iosfwd>
#include <limits>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // Component 0, 1 or 2; any other index throws IndexOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    // This vector scaled to length 1; a vector shorter than kEpsilon becomes zero.
    void Normalize();
    // Multiplies component by component.
    constexpr void Scale(const Vector3& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;
    constexpr bool Equals(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves current toward target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Unsigned angle between the two directions in degrees, [0, 180]; 0 if either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    // The part of vector along onNormal; zero when onNormal is zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // Mirrors inDirection about the plane whose normal is inNormal (a unit vector).
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    constexpr Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
    constexpr Vector3& operator-=(const Vector3& b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }

    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

// Prints "(x, y, z)" with full float precision, for test output and logs.
std::ostream& operator<<(std::ostream& out, const Vector3& v);

}  // namespace engine
