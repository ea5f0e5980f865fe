#include "engine/math/Quaternion.h"

#include <cmath>

#include "FloatText.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// The rotation whose matrix has the columns right, up and forward (orthonormal,
// right-handed in the sense right == Cross(up, forward)).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates for accuracy.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Degrees in [0, 360) from radians in [-pi, pi].
float PositiveDegrees(float radians) {
    float degrees = radians * Mathf::Rad2Deg;
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle rounds up to 360 itself; -0 reads as 0.
    if (degrees >= 360.0f || degrees == 0.0f) return 0.0f;
    return degrees;
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw IndexOutOfRangeException("Invalid Quaternion index!");
    }
}

float Quaternion::operator[](int index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw IndexOutOfRangeException("Invalid Quaternion index!");
    }
}

void Quaternion::Normalize() { *this = Normalize(*this); }

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Mathf::Deg2Rad * 0.5f;
    float hy = y * Mathf::Deg2Rad * 0.5f;
    float hz = z * Mathf::Deg2Rad * 0.5f;
    float sx = std::sin(hx), cx = std::cos(hx);
    float sy = std::sin(hy), cy = std::cos(hy);
    float sz = std::sin(hz), cz = std::cos(hz);
    // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward), multiplied out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    // The rotation matrix entries the angles are read from; with R = Ry * Rx * Rz,
    // m12 = -sin(x), (m02, m22) = cos(x) (sin y, cos y), (m10, m11) = cos(x) (sin z, cos z).
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    // atan2 rather than asin: well conditioned near +-90 degrees and never NaN when
    // rounding pushes |m12| past 1.
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ax = std::atan2(-m12, cosX);
    float ay, az;
    // Below this, (m02, m22) and (m10, m11) are mostly rounding noise: only y - z
    // (looking straight down) or y + z (straight up) is defined, so z is taken as 0.
    constexpr float kGimbal = 1e-3f;
    if (cosX > kGimbal) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else if (ax > 0.0f) {
        ay = std::atan2(m01, m00);
        az = 0.0f;
    } else {
        ay = std::atan2(-m01, m00);
        az = 0.0f;
    }
    return {PositiveDegrees(ax), PositiveDegrees(ay), PositiveDegrees(az)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    float mag = axis.magnitude();
    if (!(mag > 0.000001f)) return identity;
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = from.normalized();
    Vector3 t = to.normalized();
    if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity;
    float d = Vector3::Dot(f, t);
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about an axis across `from`, built from
        // the world axis along which `from` is smallest.
        float ax = std::fabs(f.x), ay = std::fabs(f.y), az = std::fabs(f.z);
        Vector3 e = (ax <= ay && ax <= az) ? Vector3::right : (ay <= az ? Vector3::up : Vector3::forward);
        Vector3 axis = Vector3::Cross(e, f).normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // The half-way quaternion: (f x t, 1 + f . t), normalised.
    Vector3 c = Vector3::Cross(f, t);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    float mag = forward.magnitude();
    if (mag < Vector3::kEpsilon) {
        Debug::Log("Look rotation viewing vector is zero");
        return identity;
    }
    Vector3 f = forward / mag;
    Vector3 right = Vector3::Cross(upwards, f);
    float rightMag = right.magnitude();
    if (rightMag < Vector3::kEpsilon) return FromToRotation(Vector3::forward, f);
    right /= rightMag;
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion end = b;
    if (dot < 0.0f) {
        dot = -dot;
        end = Scaled(b, -1.0f);
    }
    // Nearly the same rotation: sin(theta) is too small to divide by, and the
    // straight line is as good as the arc.
    if (dot > 0.9995f) return Normalize(Sum(a, Scaled(Sum(end, Scaled(a, -1.0f)), t)));
    float theta = std::acos(dot);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalize(Sum(Scaled(a, wa), Scaled(end, wb)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Normalize(Sum(a, Scaled(Sum(end, Scaled(a, -1.0f)), t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Arriving gives `to` itself, not a renormalised copy of it.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return detail::WriteFloats(out, {q.x, q.y, q.z, q.w});
}

}  // namespace engine
