/*
 * Implements the two-component vector: checked indexing, normalizing, interpolation, stepping,
 * angles, clamping, reflection and text output. The functions that divide by a length first test
 * for one that is zero or too small, and lengths are compared as squares where that saves a square
 * root.
 */
#include "engine/math/Vector2.h"

#include "FloatText.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"

namespace engine {

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw IndexOutOfRangeException("Invalid Vector2 index!");
    }
}

float Vector2::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw IndexOutOfRangeException("Invalid Vector2 index!");
    }
}

void Vector2::Normalize() { *this = normalized(); }

Vector2 Vector2::normalized() const {
    float mag = magnitude();
    // Dividing by a length near zero would give huge or non-finite components, so such a vector
    // becomes zero.
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float distance = std::sqrt(sqrDistance);
    // Scales the unit direction by the step: from (0,0) towards (3,4) with a step of 2, the
    // distance is 5 and the result (1.2, 1.6).
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2D cross product gives the side: (1,0) to (0,1) yields 1 and so +90, while the reverse
    // yields -1 and so -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // The normal is used as given, so it must have unit length for a true mirror image: (1,-1)
    // against (0,1) gives factor 2 and the result (1,1).
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) { return detail::WriteFloats(out, {v.x, v.y}); }

}  // namespace engine
