/*
 * Sums finger movement into one pointer position of its own and scrolls the base view by that.
 * OnBeginDrag records a finger under its id, OnDrag adds the touch deltas to
 * _currentTouchPosition, and OnEndDrag forgets the finger and ends the scroll once none is left.
 * Reading a delta also stores the new position, so whichever handler reads first takes the
 * movement and a second read adds nothing.
 */
#include "Runtime/Views/ScrollViewMultiTouch.h"

#include <algorithm>

#include "engine/device/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace PizzaGame::Extesion {

engine::Vector2 ScrollViewMultiTouch::MultiTouchPosition() {
    int count = engine::Input::touchCount();
    if (count < minimumTouchCount) return engine::Vector2::zero;
    if (count == minimumTouchCount) return GetCurrentTouchDelta(0);
    // Deltas of (0, 5) and (0, 3) give (0, 8); a third finger adds nothing.
    return GetCurrentTouchDelta(0) + GetCurrentTouchDelta(maximumTouchCount - 1);
}

engine::Vector2 ScrollViewMultiTouch::GetCurrentTouchDelta(int touchIndex) {
    engine::Touch touch = engine::Input::GetTouch(touchIndex);
    engine::Vector2* stored = StoredPosition(touch.fingerId);
    if (!stored) return engine::Vector2::zero;
    // Stored (100, 200) and a touch now at (103, 196) give (3, -4).
    engine::Vector2 delta = touch.position - *stored;
    *stored = touch.position;
    return delta;
}

// The last touch of the list is left out, as the scroll has always done it; the
// two-finger scroll was tuned that way, so it stays. That finger's stored
// position catches up at its next GetCurrentTouchDelta.
void ScrollViewMultiTouch::UpdateAllTouches() {
    int count = engine::Input::touchCount();
    for (int i = 0; i < count - 1; ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        if (engine::Vector2* stored = StoredPosition(touch.fingerId)) *stored = touch.position;
    }
}

void ScrollViewMultiTouch::OnBeginDrag(engine::PointerEventData& eventData) {
    if (IsDesktop()) {
        ScrollRect::OnBeginDrag(eventData);
    } else {
        // The real position must be recorded before eventData.position is overwritten below, or
        // the finger's first delta would be wrong.
        if (!StoredPosition(eventData.pointerId))
            _touchPositionDictionary.emplace_back(eventData.pointerId, eventData.position);
        int count = engine::Input::touchCount();
        if (count == 1) {
            _currentTouchPosition = _touchPositionDictionary.front().second;
            ScrollRect::OnBeginDrag(eventData);
        } else if (count > 1) {
            // A joining finger continues from the running position, so the content does not jump
            // to it.
            _currentTouchPosition += MultiTouchPosition();
            eventData.position = _currentTouchPosition;
            ScrollRect::OnBeginDrag(eventData);
        }
    }
    Scrolling.Invoke(true);
}

void ScrollViewMultiTouch::OnDrag(engine::PointerEventData& eventData) {
    if (!IsDesktop()) {
        if (engine::Input::touchCount() == 0) return;
        _currentTouchPosition += MultiTouchPosition();
        eventData.position = _currentTouchPosition;
    }
    ScrollRect::OnDrag(eventData);
}

void ScrollViewMultiTouch::OnEndDrag(engine::PointerEventData& eventData) {
    // Erased first, because the emptiness test below decides whether the scroll ends or goes on
    // with the remaining fingers.
    std::erase_if(_touchPositionDictionary, [&](const auto& entry) { return entry.first == eventData.pointerId; });
    UpdateAllTouches();
    if (IsDesktop()) {
        ScrollRect::OnEndDrag(eventData);
        return;
    }
    if (!_touchPositionDictionary.empty()) return;
    _currentTouchPosition += MultiTouchPosition();
    eventData.position = _currentTouchPosition;
    ScrollRect::OnEndDrag(eventData);
    Scrolling.Invoke(false);
}

void ScrollViewMultiTouch::OnEnable() {
    // An entry left from an interrupted drag would keep the list from emptying, and OnEndDrag
    // would not end the next scroll.
    _touchPositionDictionary.clear();
    ScrollRect::OnEnable();
}

void ScrollViewMultiTouch::OnDisable() {
    _touchPositionDictionary.clear();
    ScrollRect::OnDisable();
}

bool ScrollViewMultiTouch::IsDesktop() { return engine::SystemInfo::deviceType() == engine::DeviceType::Desktop; }

// The pointer leads into the vector, so it is good only until an entry is added or erased.
engine::Vector2* ScrollViewMultiTouch::StoredPosition(int fingerId) {
    for (auto& [id, position] : _touchPositionDictionary)
        if (id == fingerId) return &position;
    return nullptr;
}

}  // namespace PizzaGame::Extesion
