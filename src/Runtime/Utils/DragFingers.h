#pragma once
// The fingers on one draggable tool or item, in the order they came. The first
// finger's drag start is the thing's drag start, and its drag ends when the last
// finger has left: so whoever counts drags (the hints, the drag controller, a
// stage's buttons) hears one end for each start however many fingers take part.
// The thing follows the earliest finger still on it.
//
// A finger comes on with its drag start (Begin), or already with its press for
// the tools that let a finger held without dragging carry the drag on (Press).
// It leaves with its lift or its drag end (Leave; either may come first, the
// second finds it gone). An end that reaches a thing that is no longer active
// and enabled comes from the engine ending the drags of a receiver that went out
// (see docs/engine.md, "A drag ends with its receiver"): then every finger
// leaves at once (End), since the lifts of the others will not reach it.
#include <memory>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace PizzaGame::Utils {

class DragFingers {
public:
    using Finger = std::shared_ptr<engine::PointerEventData>;

    // `finger` pressed the thing: it is on it from now on.
    void Press(engine::PointerEventData& finger);
    // `finger` began dragging the thing (it comes on if it was not); true when the
    // thing's drag starts with it.
    bool Begin(engine::PointerEventData& finger);
    // `finger` left the thing; true when that ends the thing's drag (a drag was
    // running and no finger is left). A finger not on it ends nothing.
    bool Leave(const engine::PointerEventData& finger);
    // The engine's end of `finger`'s drag on `thing`: Leave while the thing is
    // active and enabled, else every finger leaves. True when the thing's drag ends.
    bool End(const engine::PointerEventData& finger, const engine::Behaviour& thing);
    // Every finger leaves; true when a drag was running.
    bool LeaveAll();

    // The earliest finger still on the thing, or none.
    Finger First() const { return _fingers.empty() ? nullptr : _fingers.front(); }
    bool IsFirst(const engine::PointerEventData& finger) const {
        return !_fingers.empty() && _fingers.front().get() == &finger;
    }
    bool Empty() const { return _fingers.empty(); }
    // A drag of the thing began and has not ended.
    bool Dragging() const { return _dragging; }
    int Count() const { return static_cast<int>(_fingers.size()); }
    // Some finger on the thing is dragging `object` in the engine (whose end the
    // engine sends when the object goes out); the others only pressed it.
    bool AnyDrags(const engine::GameObject& object) const;
    // The thing's `object` goes out (its OnDisable). The engine has already ended
    // the drags of the fingers that dragged it; a drag carried on only by fingers
    // that pressed it ends here, since no lift of theirs will reach it. True when
    // the thing's drag ends.
    bool GoOut(const engine::GameObject& object);

private:
    bool Holds(const engine::PointerEventData& finger) const;
    // Drops the fingers lifted while their lift could not reach the thing.
    void DropLifted();

    std::vector<Finger> _fingers;
    bool _dragging = false;
};

}  // namespace PizzaGame::Utils
