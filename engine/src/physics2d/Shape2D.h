#pragma once
// World-space 2D shapes and the geometry the colliders and queries share. Private
// to engine/src/physics2d.
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine::detail {

// How close (world units) two outlines, or a point and an outline, must come to
// count as touching.
inline constexpr float Touch = 1e-5f;

struct Shape2D {
    bool circle = false;
    Vector2 center;
    float radius = 0.0f;
    std::vector<std::vector<Vector2>> loops;  // closed outlines, world x and y

    bool empty() const { return !circle && loops.empty(); }
};

struct RayEntry {
    float distance;
    Vector2 normal;
};

bool Contains(const Shape2D& shape, const Vector2& point);
bool Overlap(const Shape2D& a, const Shape2D& b);
// Where a ray from outside the shape (unit direction) first enters it, within
// `maxDistance`; the caller handles origins inside the shape.
std::optional<RayEntry> Enter(const Shape2D& shape, const Vector2& origin, const Vector2& direction,
                              float maxDistance);
// The box around the shape; false for an empty shape.
bool Extent(const Shape2D& shape, Vector2& low, Vector2& high);

}  // namespace engine::detail
