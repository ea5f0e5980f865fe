/*
 * Builds a world-space circle from the transform, or leaves the shape empty without one.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "Shape2D.h"
#include "engine/scene/Transform.h"

namespace engine {

void CircleCollider2D::BuildWorldShape(detail::Shape2D& shape) const {
    shape = detail::Shape2D();
    if (!transform()) return;
    Vector3 center = transform()->TransformPoint(Vector3(offset.x, offset.y, 0.0f));
    Vector3 scale = transform()->lossyScale();
    shape.circle = true;
    shape.center = Vector2(center.x, center.y);
    // The larger axis scale wins because the shape must stay a circle: radius 0.5 under scale (2,
    // -3) becomes 1.5.
    shape.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

}  // namespace engine
