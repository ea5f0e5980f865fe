/*
 * Plays touch and mouse input into SimulatedInput for tests. The single actions leave stepping to
 * the caller, while Tap, MoveInSteps and Drag run frames between their parts. Press and Move note
 * each finger's position in last_, where MoveInSteps begins; the world variants project their
 * points to the screen first.
 */
#include "engine/testing/TouchDriver.h"

#include <gtest/gtest.h>

#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"

namespace engine::testing {

void TouchDriver::Press(int finger, const Vector2& screen) {
    SimulatedInput::PressTouch(finger, screen);
    last_[finger] = screen;
}

void TouchDriver::Move(int finger, const Vector2& screen) {
    SimulatedInput::MoveTouch(finger, screen);
    last_[finger] = screen;
}

void TouchDriver::Release(int finger) { SimulatedInput::ReleaseTouch(finger); }
void TouchDriver::Cancel(int finger) { SimulatedInput::CancelTouch(finger); }

void TouchDriver::Tap(const Vector2& screen, int holdFrames, int finger) {
    Press(finger, screen);
    // At least one frame lies between press and release, so a holdFrames of 0 still gives a touch
    // that was down for a frame.
    Step(holdFrames < 1 ? 1 : holdFrames);
    Release(finger);
    Step();
}

void TouchDriver::MoveInSteps(int finger, const Vector2& to, int steps) {
    if (steps < 1) steps = 1;
    // Copied, because Move overwrites last_ on each step.
    Vector2 from = last_[finger];
    for (int i = 1; i <= steps; ++i) {
        // Going from 0 to 100 in 4 steps gives 25, 50, 75 and 100: the start is not repeated and
        // the target is reached.
        Move(finger, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
}

void TouchDriver::Drag(const Vector2& from, const Vector2& to, int steps, int finger) {
    Press(finger, from);
    // Gives the press a frame of its own before the first move.
    Step();
    MoveInSteps(finger, to, steps);
    Release(finger);
    Step();
}

Vector2 TouchDriver::ToScreen(const Vector3& world) {
    Camera* camera = Camera::main();
    if (!camera) {
        ADD_FAILURE() << "TouchDriver: a world point needs Camera::main";
        // The test is already marked as failed; the gesture still goes on, at zero.
        return Vector2::zero;
    }
    return Vector2(camera->WorldToScreenPoint(world));
}

void TouchDriver::PressWorld(int finger, const Vector3& world) { Press(finger, ToScreen(world)); }
void TouchDriver::MoveWorld(int finger, const Vector3& world) { Move(finger, ToScreen(world)); }
void TouchDriver::TapWorld(const Vector3& world, int holdFrames, int finger) { Tap(ToScreen(world), holdFrames, finger); }
void TouchDriver::DragWorld(const Vector3& from, const Vector3& to, int steps, int finger) {
    // Both ends are projected before the drag begins, so a camera that moves meanwhile does not
    // change the path.
    Drag(ToScreen(from), ToScreen(to), steps, finger);
}

void TouchDriver::MousePress(const Vector2& screen) { SimulatedInput::PressMouse(0, screen); }
void TouchDriver::MouseMove(const Vector2& screen) { SimulatedInput::MoveMouse(screen); }
void TouchDriver::MouseRelease() { SimulatedInput::ReleaseMouse(0); }

void TouchDriver::Focus(bool focused) { Application::SetFocus(focused); }
void TouchDriver::Pause(bool paused) { Application::SetPause(paused); }

}  // namespace engine::testing
