#pragma once
// The simulated touchscreen and mouse that feed Input. Tests (through
// engine/testing's Fingers) and the headless runner say what the devices do
// between frames; Input picks it up at the start of the next frame's input phase
// (see Input.h for how queued actions become frames). Screen pixels, origin
// bottom-left.
//
// Misuse (pressing a finger that is already down, moving or releasing one that is
// not) is logged as an error and ignored.
#include "engine/math/Vector2.h"

namespace engine {

class SimulatedInput {
public:
    static void PressTouch(int fingerId, const Vector2& position);
    static void MoveTouch(int fingerId, const Vector2& position);
    static void ReleaseTouch(int fingerId);
    // The system took the touch away (a call, a gesture): reported as Canceled.
    static void CancelTouch(int fingerId);
    // Cancels every finger that is down (the runner does it when the app pauses).
    static void CancelAllTouches();
    // Whether the finger is down once everything queued so far has been applied.
    static bool IsTouchDown(int fingerId);

    // Buttons 0 (left), 1 (right), 2 (middle).
    static void PressMouse(int button, const Vector2& position);
    static void MoveMouse(const Vector2& position);
    static void ReleaseMouse(int button);
    static bool IsMouseDown(int button);
};

}  // namespace engine
