/*
 * Answers containment, overlap and distance queries for an axis-aligned box kept as a center and
 * half-size extents, and grows it. The queries work on the min and max corners, and faces count as
 * inside, so boxes that only touch intersect. Encapsulate goes through the same corners, while
 * Expand changes the extents alone.
 */
#include "engine/math/Bounds.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
    // Half goes to each side: Expand(2) adds 1 to every extent, so the box becomes 2 wider along
    // each axis and the center stays.
    amount *= 0.5f;
    extents += Vector3(amount, amount, amount);
}

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine
