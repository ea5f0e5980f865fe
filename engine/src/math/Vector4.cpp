/*
 * Implements the four-component vector: checked indexing, normalizing, interpolation, stepping,
 * projection and text output. All four components, w included, count equally in lengths and dot
 * products.
 */
#include "engine/math/Vector4.h"

#include "FloatText.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"

namespace engine {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

float Vector4::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

void Vector4::Normalize() { *this = normalized(); }

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    // The comparison is also false for a NaN length, so that case returns zero too.
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // The sign of the step is tested separately because squaring loses it: -5 squared is 25 and
    // would wrongly count as reaching a target at distance 5. A negative step instead goes on to
    // the last line and moves away from the target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqrMag = Dot(b, b);
    // A b that is nearly zero has no line to project onto, and the division below would blow up.
    if (sqrMag < Mathf::Epsilon) return zero;
    // For a = (3,1,0,0) and b = (2,0,0,0) the factor is 6 / 4 = 1.5, giving (3,0,0,0).
    return b * (Dot(a, b) / sqrMag);
}

std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    return detail::WriteFloats(out, {v.x, v.y, v.z, v.w});
}

}  // namespace engine
