#pragma once
// The input area's run-time state, private to engine/src/input. The frame hook
// that updates Input and runs the event system is installed once per process, at
// the first use of any input API; the state registers its reset with it.
#include <deque>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine::input_detail {

struct QueuedTouch {
    enum class Kind { Press, Move, Release, Cancel };
    Kind kind;
    Vector2 position;
    long sequence;  // arrival order across fingers
};

struct FingerQueue {
    int fingerId;
    std::deque<QueuedTouch> events;
    bool downQueued = false;  // down once everything queued is applied
};

struct QueuedMouse {
    bool press;  // else release
    long sequence;
};

struct InputState {
    // Simulated devices.
    std::vector<FingerQueue> fingers;
    std::deque<QueuedMouse> mouseEvents[3];
    bool mouseDownQueued[3] = {};
    Vector2 simulatedMousePosition;
    bool simulatedMouseMoved = false;
    bool simulatedMouseUsed = false;  // the event system gives the mouse a pointer from then on
    long nextSequence = 0;

    // This frame.
    std::vector<Touch> touches;
    bool simulatedMouseDown[3] = {};
    bool mouseDown[3] = {};
    bool mouseDownLastFrame[3] = {};
    Vector2 mousePosition;
    int primaryFinger = -1;
    bool hasPrimary = false;

    // Settings.
    bool simulateMouseWithTouches = true;
    PointerDevice device = PointerDevice::Mouse;
};

// The state; the first call installs the frame hook and the reset.
InputState& State();
// Turns the queued device actions into this frame's touches and buttons.
void UpdateInput();
// Runs the event system over this frame's pointers (EventSystem.cpp).
void ProcessEvents();

}  // namespace engine::input_detail

namespace engine::input_detail {
// Appends the 2D colliders under the pointer through Camera::main, front first
// (Physics2DRaycast.cpp).
void RaycastColliders(const PointerEventData& eventData, std::vector<RaycastResult>& results);
}  // namespace engine::input_detail
