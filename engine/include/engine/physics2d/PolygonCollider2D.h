#pragma once
// One or more closed outlines (paths) of local points, convex or not. A point is
// inside when it lies inside any path (crossing-number rule per path, so a path
// that crosses itself has even-odd holes). A new collider has no path, and a
// collider without paths, or with paths of fewer than three points, contains
// nothing but its outline.
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Grows with empty paths or drops the last ones; a negative count gives 0.
    void SetPathCount(int count);
    // Bad indices throw ArgumentOutOfRangeException.
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    // Path 0 (empty when there is none); setting them makes path 0 if needed.
    const std::vector<Vector2>& points() const;
    void SetPoints(std::vector<Vector2> points);
    int GetTotalPointCount() const;

    void BuildWorldShape(detail::Shape2D& shape) const override;

private:
    void CheckIndex(int index) const;

    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
