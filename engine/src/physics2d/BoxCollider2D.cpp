/*
 * Turns the box into one world-space loop of four corners, rebuilt from the transform on each
 * call; without a transform the shape stays empty.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

#include "Shape2D.h"
#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider2D::BuildWorldShape(detail::Shape2D& shape) const {
    shape = detail::Shape2D();
    if (!transform()) return;
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    Vector2 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
    std::vector<Vector2> corners;
    for (const Vector2& corner : {Vector2(-half.x, -half.y), Vector2(half.x, -half.y), Vector2(half.x, half.y),
                                  Vector2(-half.x, half.y)}) {
        // The offset is added before the matrix, so it turns and scales with the object: size (2,
        // 1) with offset (3, 0) spans local x from 2 to 4.
        Vector3 world = toWorld.MultiplyPoint3x4(Vector3(offset.x + corner.x, offset.y + corner.y, 0.0f));
        corners.emplace_back(world.x, world.y);
    }
    shape.loops.push_back(std::move(corners));
}

}  // namespace engine
