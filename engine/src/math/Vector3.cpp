/*
 * Implements the three-component vector: checked indexing, normalizing, interpolation, stepping,
 * angles, clamping, projection, reflection and text output. Most functions return a new vector;
 * Normalize and the writable index operator are the ways to change one in place here.
 */
#include "engine/math/Vector3.h"

#include "FloatText.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"

namespace engine {

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw IndexOutOfRangeException("Invalid Vector3 index!");
    }
}

float Vector3::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw IndexOutOfRangeException("Invalid Vector3 index!");
    }
}

// Shares the cutoff in normalized(), so a vector too short to have a usable direction is
// overwritten with zero.
void Vector3::Normalize() { *this = normalized(); }

Vector3 Vector3::normalized() const {
    float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    // Clamping t keeps the result between a and b: t = 1.5 gives the same as t = 1.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // A target within reach is returned exactly, so repeated steps settle on it instead of
    // overshooting: at distance 5 with a step of 5, 25 <= 25 holds. The zero test also prevents a
    // division by zero below.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A vector with almost no length has no direction, so the angle is reported as 0 rather than
    // dividing by nearly nothing.
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    // Comparing squares leaves the square root to vectors that are too long: (3,4,0) limited to 2
    // has 25 > 4 and becomes (1.2, 1.6, 0).
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    float dot = Dot(vector, onNormal);
    // Dividing by the squared length makes the length of onNormal irrelevant: (3,4,0) onto (2,0,0)
    // has dot 6 and sqrMag 4, so x is 2 * 6 / 4 = 3.
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return detail::WriteFloats(out, {v.x, v.y, v.z});
}

}  // namespace engine
