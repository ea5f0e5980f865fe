/*
 * Moves items that leave the wheel's angular range to its other end, comparing normalised angles
 * with the inherited borders.
 */
#include "utility-library/Scroll/Modifiers/RoundScrollInfiniteModifier.h"

#include <functional>

namespace OstrelCore::Utils::Scroll {

// Five items 30 apart give borders of ±75: an item at −80 with max 40 goes to 70, and max becomes
// 70.
float RoundScrollInfiniteModifier::GetTargetByRotation(float angle, float& min, float& max) const {
    angle = ScrollDirection::ClampAngle(angle);
    if (angle < _minBorder) return max = ScrollDirection::ClampAngle(max) + _distanceBetweenObjects;
    if (angle > _maxBorder) return min = ScrollDirection::ClampAngle(min) - _distanceBetweenObjects;
    return angle;
}

void RoundScrollInfiniteModifier::ReplaceObject() {
    if (_childObjects.empty()) return;
    // Read once; each wrap then shifts them by reference, so two items wrapping in one pass take
    // different places.
    float max = _scrollDirection->GetObjectRotation(std::greater<float>(), _childObjects);
    float min = _scrollDirection->GetObjectRotation(std::less<float>(), _childObjects);
    for (const auto& item : _childObjects) {
        engine::Vector3 angles = item->eulerAngles();
        angles.z = GetTargetByRotation(ScrollDirection::ClampAngle(angles.z), min, max);
        item->SetEulerAngles(angles);
    }
}

}  // namespace OstrelCore::Utils::Scroll
