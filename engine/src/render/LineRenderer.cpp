/*
 * Stores the points of a line and computes the box that encloses it. SetPositionCount fixes how
 * many points exist; the setters only overwrite existing slots, so it has to be called first.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"

namespace engine {

// A negative count empties the line; shrinking drops points from the end.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError(Debug::Format("LineRenderer.GetPosition: index {0} is out of bounds (count {1})", index,
                                      positionCount()));
        return Vector3::zero;
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError(Debug::Format("LineRenderer.SetPosition: index {0} is out of bounds (count {1})", index,
                                      positionCount()));
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

// Does not grow the line: five points given to a line of three copy the first three and return 3.
int LineRenderer::SetPositions(std::span<const Vector3> positions) {
    size_t count = std::min(positions.size(), positions_.size());
    std::copy_n(positions.begin(), count, positions_.begin());
    return static_cast<int>(count);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty() || !transform()) return Renderer::bounds();
    Matrix4x4 toWorld = useWorldSpace ? Matrix4x4::identity : transform()->localToWorldMatrix();
    // Seeding from the first point, not from zero, keeps the origin out of the box.
    Vector3 low = toWorld.MultiplyPoint3x4(positions_[0]);
    Vector3 high = low;
    for (const Vector3& position : positions_) {
        Vector3 p = toWorld.MultiplyPoint3x4(position);
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    // The wider end sets the margin: widths 0.2 and 0.4 with multiplier 1 give 0.2. It is added
    // after the transform, so object scale does not affect it.
    float halfWidth = 0.5f * std::max(startWidth, endWidth) * widthMultiplier;
    Vector3 grow(halfWidth, halfWidth, 0.0f);
    Bounds box;
    box.SetMinMax(low - grow, high + grow);
    return box;
}

}  // namespace engine
