#pragma once
// A rotation as a unit quaternion (x, y, z, w). Angles are in degrees.
//
// Decisions:
// - Euler angles apply Z first, then X, then Y (about the fixed axes), so
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
//   eulerAngles gives each angle in [0, 360), with x in [0, 90] or [270, 360); when
//   x is within about 0.06 degrees of +-90 (the gimbal lock), z is reported as 0 and
//   y carries the whole turn about the vertical.
// - == is approximate: Dot(a, b) > 1 - 1e-6. A quaternion and its negation turn
//   alike but do not compare equal. Angle(a, b) is sign-blind.
// - A default quaternion is (0, 0, 0, 0), not the identity: write identity.
//   Normalising a zero quaternion gives the identity.
// - Inverse is the conjugate, exact for unit quaternions (every rotation here).
// - Slerp and Lerp take the shorter way round (they flip b when Dot(a, b) < 0).
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    // Component 0 to 3 (x, y, z, w); any other index throws IndexOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // Scales to length 1; a zero (or nearly zero) quaternion becomes the identity.
    void Normalize();
    // Makes this the rotation Euler(angles).
    void SetEulerAngles(const Vector3& angles) { *this = Euler(angles); }

    Quaternion normalized() const { return Normalize(*this); }
    // The Euler angles of this rotation, each in [0, 360).
    Vector3 eulerAngles() const;

    // Rotation by z degrees about forward, then x about right, then y about up.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    // Rotation by angle degrees about axis (any length); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The shortest rotation that turns direction from into direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // The rotation whose forward axis points along forward and whose up axis lies as
    // near upwards as forward allows. A zero forward gives the identity (and a log
    // line); an upwards parallel to forward gives the shortest turn from forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    static Quaternion Inverse(const Quaternion& rotation);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees of the turn from a to b, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Normalize(const Quaternion& q);
    // Spherical interpolation at constant angular speed; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise interpolation, then normalised; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from toward to by at most maxDegreesDelta degrees, never past to.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Composition: (a * b) rotates by b first, then by a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates a point or direction.
    friend constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
        float x2 = rotation.x * 2.0f;
        float y2 = rotation.y * 2.0f;
        float z2 = rotation.z * 2.0f;
        float xx = rotation.x * x2;
        float yy = rotation.y * y2;
        float zz = rotation.z * z2;
        float xy = rotation.x * y2;
        float xz = rotation.x * z2;
        float yz = rotation.y * z2;
        float wx = rotation.w * x2;
        float wy = rotation.w * y2;
        float wz = rotation.w * z2;
        return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
                (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
    }
    constexpr Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }

    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 1.0f - kEpsilon;
    }
    friend constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
    constexpr bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Prints "(x, y, z, w)" with full float precision, for test output and logs.
std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace engine
