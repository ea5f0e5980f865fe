/*
 * Brings the list to rest on one item once the user lets go. The base's drag events start and
 * cancel the work: a release either moves one item on at once or starts a wait for the view to
 * slow down. Both ways end in Move(), which replaces the running tween. A new drag cancels the
 * wait and the tween, so neither pulls against the pointer.
 */
#include "utility-library/Scroll/UiSnapScroll.h"

#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/UITweens.h"
#include "utility-library/Scroll/PositionsAxis.h"
#include "utility-library/Scroll/UiScrollBase.h"

namespace OstrelCore::Utils::Scroll {

void UiSnapScroll::InitScroll() {
    // Removing earlier handlers first keeps a repeated initialisation from handling each drag
    // twice.
    Unsubscribe();
    _uiScrollBase = GetComponent<UiScrollBase>();
    _scrollView = _uiScrollBase->ScrollView();
    _scrollContent = _scrollView->content;
    _uiScrollBase->BeginDrag.Add(this, &UiSnapScroll::OnBeginDrag);
    _uiScrollBase->EndDrag.Add(this, &UiSnapScroll::OnEndDrag);
    _autoCorrect.Kill();
    if (_autoCorrectOnInit) _autoCorrect = engine::DOVirtual::DelayedCall(0.2f, [this] { GoPage(0); }, true);
}

void UiSnapScroll::Unsubscribe() {
    if (!_uiScrollBase) return;
    _uiScrollBase->BeginDrag.Remove(this, &UiSnapScroll::OnBeginDrag);
    _uiScrollBase->EndDrag.Remove(this, &UiSnapScroll::OnEndDrag);
}

void UiSnapScroll::OnDestroy() {
    Unsubscribe();
    // The wait and both tweens use this component, so they are stopped before it goes away.
    StopOnEndDragWait();
    _tweenContent.Kill();
    _autoCorrect.Kill();
}

float UiSnapScroll::Axis(engine::Vector2 vector) const {
    return PositionsAxis::GetAxisProp(vector, _uiScrollBase->GetScrollType());
}

void UiSnapScroll::GoPage(int to) {
    // A pending wait would otherwise finish later and settle the list on a different item.
    StopOnEndDragWait();
    Move(_uiScrollBase->GetId(to));
}

void UiSnapScroll::StopOnEndDragWait() { _onEndDrag.Stop(); }

void UiSnapScroll::OnBeginDrag(engine::PointerEventData&) {
    _tweenContent.Kill();
    StopOnEndDragWait();
}

void UiSnapScroll::OnEndDrag(engine::PointerEventData&) {
    const float velocity = Axis(_scrollView->velocity());
    const float speed = std::fabs(velocity);
    if (_minThresholdVelocity < speed && speed < _maxThresholdVelocity) {
        const int step = velocity >= 0.0f ? 1 : -1;
        // A velocity of 2000 on item 3 gives step 1 and moves to item 2. GetId wraps or clamps the
        // result at the ends of the list.
        Move(_uiScrollBase->GetId(_uiScrollBase->CurrentId() - step));
        return;
    }
    _onEndDrag.Start([this](engine::CancellationToken token) { return WaitForLowVelocity(token); });
}

engine::Task<> UiSnapScroll::WaitForLowVelocity(engine::CancellationToken token) {
    while (true) {
        // The velocity is sampled before the frame wait and tested after it, so settling begins a
        // frame end later at the earliest.
        _rectVelocity = _scrollView->velocity();
        co_await engine::WaitForEndOfFrame(token);
        if (std::fabs(Axis(_rectVelocity)) <= _minThresholdVelocity) break;
    }
    // The index is read only now, because the base keeps updating it while the view coasts.
    Move(_uiScrollBase->CurrentId());
}

void UiSnapScroll::Move(int id) {
    const auto& items = _uiScrollBase->Items();
    // GetId returns 0 for an empty list, and this check turns that into no move.
    if (id < 0 || id >= static_cast<int>(items.size())) return;
    // Leftover inertia would move the content against the tween.
    _scrollView->StopMovement();
    _inverseDistance =
        PositionsAxis::GetInverseDistance(*_scrollView->transform(), items[id]->position(), _scrollContent->position());
    _tweenContent.Kill();
    _tweenContent = engine::DOAnchorPos(_scrollContent.get(), _inverseDistance, _tweenDuration).SetEase(_typeEase);
}

}  // namespace OstrelCore::Utils::Scroll
