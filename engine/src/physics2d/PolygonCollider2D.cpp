/*
 * Holds a list of point paths in local space and turns them into world-space loops. Paths are
 * separate outlines: SetPathCount makes room for them, after which SetPath and GetPath reach them
 * by index, while points and SetPoints are shortcuts to the first one.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <string>

#include "Shape2D.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Transform.h"

namespace engine {

void PolygonCollider2D::CheckIndex(int index) const {
    if (index < 0 || index >= pathCount())
        throw ArgumentOutOfRangeException("path index " + std::to_string(index) + " is outside the collider's " +
                                          std::to_string(pathCount()) + " paths");
}

// A negative count is treated as 0. Shrinking discards the trailing paths and growing adds empty
// ones.
void PolygonCollider2D::SetPathCount(int count) { paths_.resize(static_cast<size_t>(std::max(count, 0))); }

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    CheckIndex(index);
    return paths_[static_cast<size_t>(index)];
}

// Does not grow the list; an index at or past pathCount() throws.
void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    CheckIndex(index);
    paths_[static_cast<size_t>(index)] = std::move(points);
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    // Shared empty list, so that a reference can be returned even when there are no paths.
    static const std::vector<Vector2> none;
    return paths_.empty() ? none : paths_.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (paths_.empty()) paths_.emplace_back();
    paths_.front() = std::move(points);
}

int PolygonCollider2D::GetTotalPointCount() const {
    size_t total = 0;
    for (auto& path : paths_) total += path.size();
    return static_cast<int>(total);
}

void PolygonCollider2D::BuildWorldShape(detail::Shape2D& shape) const {
    shape = detail::Shape2D();
    if (!transform()) return;
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (auto& path : paths_) {
        // Empty paths are skipped so that the shape holds no loop without points.
        if (path.empty()) continue;
        std::vector<Vector2> loop;
        loop.reserve(path.size());
        for (const Vector2& p : path) {
            Vector3 world = toWorld.MultiplyPoint3x4(Vector3(offset.x + p.x, offset.y + p.y, 0.0f));
            loop.emplace_back(world.x, world.y);
        }
        shape.loops.push_back(std::move(loop));
    }
}

}  // namespace engine
