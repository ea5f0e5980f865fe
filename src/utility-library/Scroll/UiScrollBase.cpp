/*
 * Collects the items of a scroll view's content and tracks which one is nearest the view's origin.
 * Init() finds the components and subscribes to the view before it initialises wrapping and
 * snapping, which both read the view back from here. The first value change fixes the edges
 * through Configure(); each later one only updates the current index.
 */
#include "utility-library/Scroll/UiScrollBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "utility-library/Scroll/PositionsAxis.h"
#include "utility-library/Scroll/UiInfiniteScroll.h"
#include "utility-library/Scroll/UiSnapScroll.h"

namespace OstrelCore::Utils::Scroll {

void UiScrollBase::Awake() {
    // With _initByUser set, OnAwake() runs before the owner has called Init(), so the item list
    // may still be empty there.
    if (!_initByUser) Init();
    OnAwake();
}

void UiScrollBase::Init() {
    _scrollView = GetComponent<engine::ScrollRect>();
    _scrollSnap = GetComponent<UiSnapScroll>();
    _scrollInfinite = GetComponent<UiInfiniteScroll>();
    if (!_scrollView || !_scrollView->content) {
        engine::Debug::LogError("[UiScrollBase] Needs a scroll view with content on its object");
        return;
    }
    _scrollType = _scrollView->vertical ? ScrollType::Vertical : ScrollType::Horizontal;
    _scrollView->onValueChanged.RemoveListener(_valueChanged);
    _valueChanged = _scrollView->onValueChanged.AddListener([this](engine::Vector2 value) { OnScroll(value); });

    _content = _scrollView->content;
    // Init() may run again, so the old items are cleared and the old listener removed above.
    _items.clear();
    for (engine::Transform* child : _content->children())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) _items.emplace_back(rect);

    engine::GameObject* content = _content->gameObject();
    _verticalLayoutGroup = content->GetComponent<engine::VerticalLayoutGroup>();
    _horizontalLayoutGroup = content->GetComponent<engine::HorizontalLayoutGroup>();
    _contentSizeFitter = content->GetComponent<engine::ContentSizeFitter>();

    if (_scrollInfinite) {
        _hasInfinite = true;
        _scrollInfinite->Init();
    }
    if (_scrollSnap) _scrollSnap->InitScroll();
}

void UiScrollBase::OnDestroy() {
    if (_scrollView) _scrollView->onValueChanged.RemoveListener(_valueChanged);
}

int UiScrollBase::GetId(int count) const {
    const int n = Count();
    if (n == 0) return 0;
    // The second modulo handles negative counts: with 5 items, -1 gives 4 and 5 gives 0.
    if (_hasInfinite) return ((count % n) + n) % n;
    return std::clamp(count, 0, n - 1);
}

void UiScrollBase::Configure() {
    if (_hasConfigurated) return;
    _hasConfigurated = true;
    // Five items with an offset of 200 give a length of 1000 and an edge of 500. Later changes to
    // the offset or the items do not alter these values.
    const float total = _offset * static_cast<float>(Count());
    _disableEdge = total * 0.5f;
    _distanceEdge = total;
    if (!_hasInfinite) return;
    if (_verticalLayoutGroup) _verticalLayoutGroup->SetEnabled(false);
    if (_horizontalLayoutGroup) _horizontalLayoutGroup->SetEnabled(false);
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
}

void UiScrollBase::OnScroll(engine::Vector2) {
    Configure();
    if (Count() == 0) return;
    // Half the length divided by the count is half an offset: 500 / 5 = 100. The comparison is
    // strict, so with two items exactly 100 away the previous index stays.
    const float halfOffset = _disableEdge / static_cast<float>(Count());
    for (int i = 0; i < Count(); ++i) {
        _inversePoint = _scrollView->transform()->InverseTransformPoint(_items[i]->position());
        if (std::fabs(PositionsAxis::GetAxisProp(_inversePoint, _scrollType)) < halfOffset) _currentId = GetId(i);
    }
}

}  // namespace OstrelCore::Utils::Scroll
