#pragma once
// Tracks the fingers on the screen and which one touched last. Nothing in the game
// reads it; it acts only where a scene holds it.
//
// Every frame, and on every read of LastTouchIndex: mark, then sweep. Mark: each
// current touch whose finger has a record marks it seen; a finger without one
// gets a new record (a copy of the touch as it is now) and becomes the last
// finger. Sweep: records not seen are dropped, and the marks are cleared.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/input/Touch.h"
#include "utility-library/Reusable/SceneSingleton.h"

namespace PizzaGame::Utils {

struct TouchData {
    engine::Touch CurrentTouch;  // the touch as it was when its finger was first seen
    bool Checked = false;        // seen in the current pass
};

class LastTouchIdentifier : public OstrelCore::Utils::Reusable::SceneSingleton<LastTouchIdentifier> {
public:
    void Update() override { MarkAndSweep(); }

    // The finger id of the newest finger seen; it stays after that finger is
    // lifted, until a new one touches; 0 before any.
    int LastTouchIndex() {
        MarkAndSweep();
        return _lastTouchIndex;
    }
    bool Contains(const engine::Touch& touch) const { return Get(touch) != nullptr; }
    // The record of the touch's finger, or null.
    const TouchData* Get(const engine::Touch& touch) const;

private:
    void MarkAndSweep();

    int _lastTouchIndex = 0;
    std::vector<TouchData> _touches;
};

}  // namespace PizzaGame::Utils

ENGINE_TYPE(PizzaGame::Utils::LastTouchIdentifier, "PizzaGame.Utils", "LastTouchIdentifier");
