/*
 * Keeps the finger records in arrival order beside a separate drag flag. Press and Begin add
 * records, while only Begin raises the flag. It falls when Leave removes the last finger or
 * LeaveAll clears the list, so each true from Begin is answered by at most one true from the
 * methods that end a drag.
 */
#include "Runtime/Utils/DragFingers.h"

#include <algorithm>

#include "engine/input/EventSystem.h"

namespace PizzaGame::Utils {

// Compares record addresses, so one finger's record is never listed twice.
bool DragFingers::Holds(const engine::PointerEventData& finger) const {
    return std::any_of(_fingers.begin(), _fingers.end(), [&finger](const Finger& held) { return held.get() == &finger; });
}

bool DragFingers::AnyDrags(const engine::GameObject& object) const {
    return std::any_of(_fingers.begin(), _fingers.end(), [&object](const Finger& held) {
        return held->dragging && held->pointerDrag.get() == &object;
    });
}

bool DragFingers::GoOut(const engine::GameObject& object) {
    // While a held finger still drags the object, nothing is cleared here, leaving the end to that
    // finger's own drag end.
    if (_fingers.empty() || AnyDrags(object)) return false;
    return LeaveAll();
}

void DragFingers::DropLifted() {
    // The engine keeps a record only while its finger is down; a record it no
    // longer gives out for that finger belongs to a lift the thing never heard.
    std::erase_if(_fingers, [](const Finger& held) {
        return engine::EventSystem::current()->GetPointerEventData(held->pointerId) != held;
    });
}

void DragFingers::Press(engine::PointerEventData& finger) {
    DropLifted();
    if (!Holds(finger)) _fingers.push_back(finger.shared_from_this());
}

bool DragFingers::Begin(engine::PointerEventData& finger) {
    // Recorded before the flag is tested, so a second finger joins the running drag although it
    // gets false.
    Press(finger);
    if (_dragging) return false;
    _dragging = true;
    return true;
}

bool DragFingers::Leave(const engine::PointerEventData& finger) {
    auto found = std::find_if(_fingers.begin(), _fingers.end(),
                              [&finger](const Finger& held) { return held.get() == &finger; });
    if (found == _fingers.end()) return false;
    _fingers.erase(found);
    // With two fingers on a drag, the first to leave gets false and the second true; a finger that
    // only pressed, with no drag running, also gets false.
    if (!_fingers.empty() || !_dragging) return false;
    _dragging = false;
    return true;
}

bool DragFingers::End(const engine::PointerEventData& finger, const engine::Behaviour& thing) {
    if (thing.isActiveAndEnabled()) return Leave(finger);
    return LeaveAll();
}

bool DragFingers::LeaveAll() {
    _fingers.clear();
    bool ended = _dragging;
    _dragging = false;
    return ended;
}

}  // namespace PizzaGame::Utils
