/*
 * Queues simulated finger and mouse actions between frames and turns them into the touches, button
 * states and mouse position that the Input getters read. Both sides share the one InputState
 * behind State(), whose first call hooks UpdateInput and then ProcessEvents into the frame's input
 * phase. The queueing calls check against the down state left once everything queued is applied,
 * so a press and its release can be queued in one gap. Getters keep returning the last computed
 * frame until UpdateInput runs again.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "InputRuntime.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/SimulatedInput.h"
#include "engine/scene/FrameHooks.h"

namespace engine {
namespace input_detail {
namespace {

bool Ended(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

FingerQueue* FindFinger(InputState& state, int fingerId) {
    for (auto& finger : state.fingers)
        if (finger.fingerId == fingerId) return &finger;
    return nullptr;
}

FingerQueue& FingerOf(InputState& state, int fingerId) {
    if (FingerQueue* finger = FindFinger(state, fingerId)) return *finger;
    // Growing the vector can move its elements, so a FingerQueue reference or pointer obtained
    // earlier must not be used after this.
    state.fingers.push_back(FingerQueue{fingerId, {}, false});
    return state.fingers.back();
}

Touch* FindTouch(InputState& state, int fingerId) {
    for (auto& touch : state.touches)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

// Applies the queued moves, and a release or cancel after them, to a finger that
// is down. A press queued after the release waits for a later frame.
void AdvanceTouch(Touch& touch, FingerQueue& finger) {
    Vector2 previous = touch.position;
    touch.phase = TouchPhase::Stationary;
    while (!finger.events.empty()) {
        QueuedTouch event = finger.events.front();
        // The press stays at the front of the queue. UpdateInput starts it as a new touch once the
        // ended one has been removed.
        if (event.kind == QueuedTouch::Kind::Press) break;
        finger.events.pop_front();
        if (event.kind == QueuedTouch::Kind::Move) {
            touch.position = event.position;
            continue;
        }
        // Release and cancel are queued with a default position, which is ignored here, so the
        // touch ends where its last move left it.
        touch.phase = event.kind == QueuedTouch::Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    }
    touch.rawPosition = touch.position;
    // Moves collapse into one net step: from (0,0), queued moves to (3,0) and (3,4) give a delta
    // of (3,4). Moving away and back within one gap leaves the touch Stationary.
    touch.deltaPosition = touch.position - previous;
    touch.deltaTime = Time::unscaledDeltaTime;
    if (touch.phase == TouchPhase::Stationary && !touch.deltaPosition.Equals(Vector2::zero))
        touch.phase = TouchPhase::Moved;
}

void UpdateMouse(InputState& state) {
    for (int b = 0; b < 3; ++b) {
        // Saved before mouseDown is recomputed below, because GetMouseButtonDown and
        // GetMouseButtonUp compare the two.
        state.mouseDownLastFrame[b] = state.mouseDown[b];
        // One transition per frame, so a click queued in one gap is seen down, then up.
        if (!state.mouseEvents[b].empty()) {
            state.simulatedMouseDown[b] = state.mouseEvents[b].front().press;
            state.mouseEvents[b].pop_front();
        }
    }
    const Touch* primary = state.hasPrimary ? FindTouch(state, state.primaryFinger) : nullptr;
    // A primary touch that ended this frame no longer holds button 0, so the button goes up in the
    // same frame, while the position still follows that touch.
    bool emulated = state.simulateMouseWithTouches && primary && !Ended(primary->phase);
    for (int b = 0; b < 3; ++b) state.mouseDown[b] = state.simulatedMouseDown[b] || (b == 0 && emulated);
    if (state.simulateMouseWithTouches && primary) state.mousePosition = primary->position;
    else if (state.simulatedMouseMoved) state.mousePosition = state.simulatedMousePosition;
    state.simulatedMouseMoved = false;
}

void Reset(InputState& state) {
    // Assigning in place keeps references returned by State() valid. Settings, queued actions and
    // the sequence counter all return to their defaults.
    state = InputState{};
}

}  // namespace

InputState& State() {
    // Never destroyed: see Application::Shutdown.
    static InputState& state = *new InputState();
    // Separate from InputState, so a reset does not clear it and the hook is not added a second
    // time.
    static bool installed = false;
    if (!installed) {
        installed = true;
        FrameHooks::Add(FramePhase::Input, [] {
            UpdateInput();
            ProcessEvents();
        });
        RuntimeReset::Register([] { Reset(state); });
    }
    return state;
}

void UpdateInput() {
    InputState& state = State();
    // An ended touch stays visible for one full frame and goes here. This must precede the search
    // for new presses: a finger released in frame N and pressed again in the same gap then begins
    // anew in frame N+1.
    std::erase_if(state.touches, [](const Touch& touch) { return Ended(touch.phase); });
    // Fingers already down are not promoted. The next primary is the first touch to begin from
    // here on.
    if (state.hasPrimary && !FindTouch(state, state.primaryFinger)) state.hasPrimary = false;

    for (auto& touch : state.touches) AdvanceTouch(touch, FingerOf(state, touch.fingerId));

    // New fingers, in the order their presses were queued.
    std::vector<FingerQueue*> pressed;
    // The collected pointers refer into state.fingers, so nothing may be added to or erased from
    // it until the loop over them is done.
    for (auto& finger : state.fingers) {
        if (FindTouch(state, finger.fingerId) || finger.events.empty()) continue;
        if (finger.events.front().kind == QueuedTouch::Kind::Press) pressed.push_back(&finger);
    }
    std::sort(pressed.begin(), pressed.end(), [](const FingerQueue* a, const FingerQueue* b) {
        return a->events.front().sequence < b->events.front().sequence;
    });
    for (FingerQueue* finger : pressed) {
        Touch touch;
        touch.fingerId = finger->fingerId;
        touch.position = touch.rawPosition = finger->events.front().position;
        touch.phase = TouchPhase::Began;
        // Only the press is consumed, so a press and release queued together show as Began in this
        // frame and Ended in the next.
        finger->events.pop_front();
        state.touches.push_back(touch);
        if (!state.hasPrimary) {
            state.hasPrimary = true;
            state.primaryFinger = touch.fingerId;
        }
    }
    // A held finger with nothing queued must keep its entry, since downQueued is what lets later
    // moves and releases through.
    std::erase_if(state.fingers, [&](const FingerQueue& f) {
        return f.events.empty() && !f.downQueued && !FindTouch(state, f.fingerId);
    });
    // Runs last because button 0 and the mouse position may come from the primary touch just
    // updated.
    UpdateMouse(state);
}

}  // namespace input_detail

using input_detail::State;

// ---- Input -----------------------------------------------------------------

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) throw ArgumentException("Index out of bounds.");
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next UpdateInput changes; GetTouch returns a copy instead.
const std::vector<Touch>& Input::touches() { return State().touches; }

// Guards the three-element button arrays. Callers test it first, so short-circuiting avoids an
// out-of-range index.
static bool ValidButton(int button) { return button >= 0 && button < 3; }

bool Input::GetMouseButton(int button) { return ValidButton(button) && State().mouseDown[button]; }

bool Input::GetMouseButtonDown(int button) {
    auto& s = State();
    return ValidButton(button) && s.mouseDown[button] && !s.mouseDownLastFrame[button];
}

bool Input::GetMouseButtonUp(int button) {
    auto& s = State();
    return ValidButton(button) && !s.mouseDown[button] && s.mouseDownLastFrame[button];
}

Vector3 Input::mousePosition() { return Vector3(State().mousePosition); }

bool Input::simulateMouseWithTouches() { return State().simulateMouseWithTouches; }
// Takes effect at the next UpdateInput, where button 0 and the position are recomputed.
void Input::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouseWithTouches = simulate; }

PointerDevice Input::pointerDevice() { return State().device; }
void Input::SetPointerDevice(PointerDevice device) { State().device = device; }

// ---- SimulatedInput --------------------------------------------------------

namespace {
using input_detail::FingerQueue;
using input_detail::QueuedTouch;

void Queue(int fingerId, QueuedTouch::Kind kind, const Vector2& position, const char* what) {
    auto& state = State();
    FingerQueue* finger = nullptr;
    for (auto& f : state.fingers)
        if (f.fingerId == fingerId) finger = &f;
    bool down = finger && finger->downQueued;
    bool pressing = kind == QueuedTouch::Kind::Press;
    // Refuses both mismatches at once: pressing a finger that is down, and releasing or cancelling
    // one that is not.
    if (down == pressing) {
        Debug::LogError(Debug::Format("SimulatedInput: cannot {0} finger {1}: it is {2}", what, fingerId,
                                      down ? "already down" : "not down"));
        return;
    }
    // Only a press gets here without an entry, as the check above turned away the other kinds.
    if (!finger) {
        state.fingers.push_back(FingerQueue{fingerId, {}, false});
        finger = &state.fingers.back();
    }
    finger->events.push_back(QueuedTouch{kind, position, state.nextSequence++});
    if (pressing) finger->downQueued = true;
    if (kind == QueuedTouch::Kind::Release || kind == QueuedTouch::Kind::Cancel) finger->downQueued = false;
}
}  // namespace

void SimulatedInput::PressTouch(int fingerId, const Vector2& position) {
    Queue(fingerId, QueuedTouch::Kind::Press, position, "press");
}

void SimulatedInput::MoveTouch(int fingerId, const Vector2& position) {
    // A move is only valid for a finger that is down.
    auto& state = State();
    for (auto& f : state.fingers) {
        if (f.fingerId == fingerId && f.downQueued) {
            f.events.push_back(QueuedTouch{QueuedTouch::Kind::Move, position, state.nextSequence++});
            return;
        }
    }
    Debug::LogError(Debug::Format("SimulatedInput: cannot move finger {0}: it is not down", fingerId));
}

void SimulatedInput::ReleaseTouch(int fingerId) { Queue(fingerId, QueuedTouch::Kind::Release, {}, "release"); }

void SimulatedInput::CancelTouch(int fingerId) { Queue(fingerId, QueuedTouch::Kind::Cancel, {}, "cancel"); }

void SimulatedInput::CancelAllTouches() {
    std::vector<int> down;
    for (auto& f : State().fingers)
        if (f.downQueued) down.push_back(f.fingerId);
    for (int id : down) CancelTouch(id);
}

// Answers for the end of the queue, so it is true right after PressTouch, before the touch appears
// in Input::touches.
bool SimulatedInput::IsTouchDown(int fingerId) {
    for (auto& f : State().fingers)
        if (f.fingerId == fingerId) return f.downQueued;
    return false;
}

void SimulatedInput::PressMouse(int button, const Vector2& position) {
    auto& state = State();
    if (!ValidButton(button) || state.mouseDownQueued[button]) {
        Debug::LogError(Debug::Format("SimulatedInput: cannot press mouse button {0}", button));
        return;
    }
    MoveMouse(position);
    state.mouseDownQueued[button] = true;
    state.mouseEvents[button].push_back({true, state.nextSequence++});
}

// The position is overwritten, not queued: a press at A followed by a move to B before the next
// frame is seen at B.
void SimulatedInput::MoveMouse(const Vector2& position) {
    auto& state = State();
    state.simulatedMousePosition = position;
    state.simulatedMouseMoved = true;
    state.simulatedMouseUsed = true;
}

void SimulatedInput::ReleaseMouse(int button) {
    auto& state = State();
    if (!ValidButton(button) || !state.mouseDownQueued[button]) {
        Debug::LogError(Debug::Format("SimulatedInput: cannot release mouse button {0}: it is not down", button));
        return;
    }
    state.mouseDownQueued[button] = false;
    state.mouseEvents[button].push_back({false, state.nextSequence++});
}

bool SimulatedInput::IsMouseDown(int button) { return ValidButton(button) && State().mouseDownQueued[button]; }

}  // namespace engine
