#pragma once
// An axis-aligned box: its centre and its extents (half its size on each axis).
// Sprite, renderer and collider bounds, in world space.
//
// Contains, Intersects and ClosestPoint count the faces as part of the box, so
// boxes that only touch intersect. == compares centre and extents as Vector3
// does (approximately). A default box is empty at the origin.
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // A box of the given full size around center.
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // True when the point lies inside or on a face.
    bool Contains(const Vector3& point) const;
    // True when the boxes share a point, faces included.
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point: point itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Squared distance from the box to point; 0 inside.
    float SqrDistance(const Vector3& point) const;

    // Grows the box to take in the point.
    void Encapsulate(const Vector3& point);
    // Grows the box to take in the other box.
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis (the extents by half of it).
    void Expand(float amount);
    void Expand(const Vector3& amount);

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

// Prints "Center: (x, y, z), Extents: (x, y, z)".
std::ostream& operator<<(std::ostream& out, const Bounds& b);

}  // namespace engine
