/*
 * Measures the offset between two world points in a parent's local space.
 */
#include "utility-library/Scroll/PositionsAxis.h"

#include "engine/scene/Transform.h"

namespace OstrelCore::Utils::Scroll {

engine::Vector2 PositionsAxis::GetInverseDistance(const engine::Transform& parent, const engine::Vector3& target,
                                                  const engine::Vector3& content) {
    // Both points are converted, so the parent's position cancels out while its rotation and scale
    // still count.
    engine::Vector2 localContent = parent.InverseTransformPoint(content);
    engine::Vector2 localTarget = parent.InverseTransformPoint(target);
    return localContent - localTarget;
}

}  // namespace OstrelCore::Utils::Scroll
