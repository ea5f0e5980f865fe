#pragma once
// The moving-or-still state of a dragged tool (stirrer, rolling pin, grater).
// The tool reports its state every frame of a drag and at its end; the event is
// raised only when the state changes, so stages can start and stop a looping
// tool sound on it. The state is stored before the event is raised, so a handler
// reading InMove sees the new state. Main thread only.
#include "engine/async/Event.h"

namespace PizzaGame::Utils {

class DragStateDeterminant {
public:
    // The last state reported; false at construction.
    bool InMove = false;
    engine::Event<bool> DragStateChanged;

    void Update(bool isMoving) {
        if (isMoving == InMove) return;
        InMove = isMoving;
        DragStateChanged.Invoke(isMoving);
    }
};

}  // namespace PizzaGame::Utils
