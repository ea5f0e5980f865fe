/*
 * Makes a UI list endless by moving items that have drifted too far to the opposite end. Each
 * value change of the scroll view checks the items against the edges held by UiScrollBase. The
 * base must have added its own listener first, since that one computes the edges.
 */
#include "utility-library/Scroll/UiInfiniteScroll.h"

#include <cmath>

#include "utility-library/Scroll/PositionsAxis.h"
#include "utility-library/Scroll/UiScrollBase.h"

namespace OstrelCore::Utils::Scroll {

void UiInfiniteScroll::Init() {
    _uiScrollBase = GetComponent<UiScrollBase>();
    _scrollView = _uiScrollBase->ScrollView();
    // Dropping the previous listener keeps a repeated Init() from wrapping items twice per change.
    _scrollView->onValueChanged.RemoveListener(_valueChanged);
    _valueChanged = _scrollView->onValueChanged.AddListener([this](engine::Vector2) { UpdateChildren(); });
    _scrollView->movementType = engine::ScrollRect::MovementType::Unrestricted;
}

void UiInfiniteScroll::OnDestroy() {
    if (_scrollView) _scrollView->onValueChanged.RemoveListener(_valueChanged);
}

void UiInfiniteScroll::UpdateChildren() {
    const auto& items = _uiScrollBase->Items();
    const ScrollType type = _uiScrollBase->GetScrollType();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        _inversePoint = _scrollView->transform()->InverseTransformPoint(items[i]->position());
        const float axis = PositionsAxis::GetAxisProp(_inversePoint, type);
        // With five items 200 apart the edge is 500 and the length 1000, so an item at 520 moves
        // to -480. An item exactly on the edge stays.
        if (std::fabs(axis) > _uiScrollBase->DisableEdge()) UpdateChild(i, axis >= 0.0f);
    }
}

void UiInfiniteScroll::UpdateChild(int index, bool positiveDirection) {
    engine::RectTransform& item = *_uiScrollBase->Items()[index];
    _newPosition = item.anchoredPosition();
    const float distance = _uiScrollBase->DistanceEdge();
    float& axis = PositionsAxis::GetAxisProp(_newPosition, _uiScrollBase->GetScrollType());
    axis += positiveDirection ? -distance : distance;
    item.SetAnchoredPosition(_newPosition);
}

}  // namespace OstrelCore::Utils::Scroll
