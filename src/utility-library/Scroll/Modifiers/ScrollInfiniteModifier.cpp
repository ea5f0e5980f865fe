#include "utility-library/Scroll/Modifiers/ScrollInfiniteModifier.h"

#include <functional>

namespace OstrelCore::Utils::Scroll {

// The borders lie half the row's length (one spacing per item) each side of
// the centre: an item that wraps lands inside the other border whatever the
// split of items around the current one, so it never wraps back. Borders at
// the outermost item's coordinate were one spacing too close for that (and
// lopsided with more items on one side), so a row at rest was thrown from end
// to end at every content event.
void ScrollInfiniteModifier::OnSetProperties() {
    _maxBorder = static_cast<float>(_childObjects.size()) * _distanceBetweenObjects / 2.0f;
    _minBorder = -_maxBorder;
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
