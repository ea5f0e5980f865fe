/*
 * Turns an item's axis coordinate into a uniform scale, at hand-over and after each content
 * movement.
 */
#include "utility-library/Scroll/Modifiers/ScrollResizingModifier.h"

#include <cmath>

namespace OstrelCore::Utils::Scroll {

engine::Vector3 ScrollResizingModifier::GetCurrentScaleByPosition(float position) const {
    // Also avoids 0 / 0 while the spacing is zero: NaN would pass both limits below.
    if (position == 0.0f) return engine::Vector3::one * MaxObjectSize;
    // With sizes 0.6 and 1 and spacing 5, an item at 2.5 gets 0.7; at 5 it gets 0.4, raised to
    // 0.6.
    float scale = MaxObjectSize - std::fabs(position) / _distanceBetweenObjects * MinObjectSize;
    if (scale < MinObjectSize) scale = MinObjectSize;
    if (scale > MaxObjectSize) scale = MaxObjectSize;
    return engine::Vector3::one * scale;
}

void ScrollResizingModifier::UpdateScrollObjectsScale() {
    for (const auto& item : _childObjects) item->SetLocalScale(GetCurrentScaleByPosition(AxisOf(*item)));
}

}  // namespace OstrelCore::Utils::Scroll
