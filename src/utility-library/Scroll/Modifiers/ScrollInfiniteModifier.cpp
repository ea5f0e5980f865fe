#include "utility-library/Scroll/Modifiers/ScrollInfiniteModifier.h"

#include <functional>

namespace OstrelCore::Utils::Scroll {

void ScrollInfiniteModifier::OnSetProperties() {
    float outermost = _scrollDirection->GetObjectPosition(std::greater<float>(), _childObjects, _scrollType);
    _minBorder = -outermost;
    _maxBorder = outermost;
}

float ScrollInfiniteModifier::GetTargetByPosition(float position, float& min, float& max) const {
    if (position > _maxBorder) return min -= _distanceBetweenObjects;
    if (position < _minBorder) return max += _distanceBetweenObjects;
    return position;
}

void ScrollInfiniteModifier::ReplaceObject() {
    if (_childObjects.empty()) return;
    float max = _scrollDirection->GetObjectPosition(std::greater<float>(), _childObjects, _scrollType);
    float min = _scrollDirection->GetObjectPosition(std::less<float>(), _childObjects, _scrollType);
    for (const auto& item : _childObjects) {
        engine::Vector2 position = item->position();
        float& axis = ScrollDirection::Axis(position, _scrollType);
        axis = GetTargetByPosition(axis, min, max);
        item->SetPosition({position.x, position.y, 0.0f});
    }
}

}  // namespace OstrelCore::Utils::Scroll
