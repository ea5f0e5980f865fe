#pragma once
// A half-line in world space: an origin and a unit direction.
#include "engine/math/Vector3.h"

namespace engine {

class Ray {
public:
    constexpr Ray() = default;
    // The direction is normalised (a zero direction stays zero).
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized()) {}

    const Vector3& origin() const { return origin_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    const Vector3& direction() const { return direction_; }
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
