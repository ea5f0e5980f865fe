/*
 * Finds buttons by object name and presses them with a simulated finger, pacing itself in frame
 * waits. Failures are thrown as runtime_error, so they surface in whoever awaits the task.
 */
#include "Touches.h"

#include <stdexcept>

#include "Eyes.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"
#include "engine/input/SimulatedInput.h"

namespace runner {

using namespace engine;

namespace Touches {

constexpr int kFinger = 1;  // the grown-up's finger; the child's is 0

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

Button* FindButton(const Component& root, const std::string& name) {
    for (Button* button : root.GetComponentsInChildren<Button>())
        if (button->gameObject()->name == name) return button;
    return nullptr;
}

// The frame wait itself, not a coroutine around it: the runner waits every frame.
Task<> Frames(int frames, CancellationToken token) { return DelayFrame(frames, PlayerLoopTiming::Update, token); }

// The condition is tested before the clock, so one that already holds returns without waiting a
// frame. The message drops the fraction: 2.5 reads as 2 s.
Task<> WaitFor(std::function<bool()> condition, float seconds, std::string what, CancellationToken token) {
    const float until = Time::unscaledTime + seconds;
    while (!condition()) {
        if (Time::unscaledTime > until) Fail("waited " + std::to_string(static_cast<int>(seconds)) + " s for " + what);
        co_await Frames(1, token);
    }
}

Task<> Press(Button* button, const std::string& what, CancellationToken token) {
    if (!Eyes::CanPress(button)) Fail("cannot press " + what);
    // The point is optional, so it is read only after CanPress has agreed.
    const Vector2 point = *Eyes::ScreenPoint(*button);
    SimulatedInput::PressTouch(kFinger, point);
    // The touch stays down for three frames, and two more pass after the lift before the caller
    // goes on.
    co_await Frames(3, token);
    SimulatedInput::ReleaseTouch(kFinger);
    co_await Frames(2, token);
}

}  // namespace Touches

}  // namespace runner
