/*
 * Compares each frame's touches with the list of followed fingers and raises events from the
 * difference. Handlers run in the middle of that walk and may disable the component, which empties
 * _fingers, so the list is updated before a press or release is announced.
 */
#include "tapzone/Runtime/TapZoneEventProxyComponent.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace TapZone {

void TapZoneEventProxyComponent::Update() {
    const std::vector<engine::Touch> touches = engine::Input::touches();
    // A finger that left the list without a release (the input was reset) is forgotten.
    std::erase_if(_fingers, [&](const Finger& finger) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const engine::Touch& touch) { return touch.fingerId == finger.fingerId; });
    });
    for (const engine::Touch& touch : touches) {
        if (!isActiveAndEnabled()) return;  // a handler switched the receiver off
        auto followed = std::find_if(_fingers.begin(), _fingers.end(),
                                     [&](const Finger& finger) { return finger.fingerId == touch.fingerId; });
        if (touch.phase == engine::TouchPhase::Began) {
            // A repeated Began for a followed id replaces the old entry without an up event,
            // keeping one entry per id.
            if (followed != _fingers.end()) _fingers.erase(followed);
            PointerData pointer = engine::EventSystem::current()->GetPointerEventData(touch.fingerId);
            if (!pointer) continue;
            _fingers.push_back(Finger{touch.fingerId, pointer, false});
            PointedDown.Invoke(pointer);
            continue;
        }
        if (followed == _fingers.end()) continue;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            // Copied and erased first, because a handler that clears the list would leave followed
            // dangling.
            Finger finger = *followed;
            _fingers.erase(followed);
            PointedUp.Invoke(finger.pointer);
            if (finger.dragging) PointerDragEnd.Invoke();
            else Clicked.Invoke();
            continue;
        }
        if (touch.phase != engine::TouchPhase::Moved) continue;
        if (!followed->dragging) {
            const engine::PointerEventData& data = *followed->pointer;
            float threshold = static_cast<float>(engine::EventSystem::current()->pixelDragThreshold);
            // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives
            // 100, which is not below 100, so the drag begins.
            if ((data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) continue;
            followed->dragging = true;
            PointerData pointer = followed->pointer;
            PointerDragBegin.Invoke(pointer);
        }
        PointerDrag.Invoke();
    }
}

}  // namespace TapZone
