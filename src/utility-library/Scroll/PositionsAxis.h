#pragma once
// Axis helpers of the UI list.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "utility-library/Scroll/ScrollType.h"

namespace engine {
class Transform;
}

namespace OstrelCore::Utils::Scroll {

class PositionsAxis {
public:
    // The y component for Vertical, the x component otherwise, to read or write.
    static float& GetAxisProp(engine::Vector2& vector, ScrollType type) {
        return type == ScrollType::Vertical ? vector.y : vector.x;
    }
    static float& GetAxisProp(engine::Vector3& vector, ScrollType type) {
        return type == ScrollType::Vertical ? vector.y : vector.x;
    }
    // content − target, both taken into the parent's local space (z dropped).
    static engine::Vector2 GetInverseDistance(const engine::Transform& parent, const engine::Vector3& target,
                                              const engine::Vector3& content);
};

}  // namespace OstrelCore::Utils::Scroll
