#pragma once
// Axis helpers shared by a carousel's behaviour and its modifiers.
#include <functional>

#include "engine/math/Vector2.h"
#include "utility-library/Scroll/IScrollModifier.h"

namespace OstrelCore::Utils::Scroll {

class ScrollDirection {
public:
    using Comparer = std::function<bool(float candidate, float kept)>;

    // x for Horizontal, y otherwise.
    static float GetCurrentVector(const engine::Vector2& position, ScrollType type) {
        return type == ScrollType::Horizontal ? position.x : position.y;
    }
    static float& Axis(engine::Vector2& position, ScrollType type) {
        return type == ScrollType::Horizontal ? position.x : position.y;
    }
    // A reported angle (0 to 360) as one in (−180, 180].
    static float ClampAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

    // The extreme world axis coordinate (or normalised z angle) of the items:
    // starts from item 0 and keeps each value for which comparer(value, kept)
    // holds. 0 without items.
    float GetObjectPosition(const Comparer& comparer, const ScrollObjects& items, ScrollType type) const;
    float GetObjectRotation(const Comparer& comparer, const ScrollObjects& items) const;
};

}  // namespace OstrelCore::Utils::Scroll
