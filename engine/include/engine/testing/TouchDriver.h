#pragma once
// Fingers that tests press, move and lift over the screen, frame by frame, on top
// of a FrameDriver. Screen coordinates are pixels (origin bottom-left); the *World
// variants convert through Camera::main (the z of a world point is ignored).
//
// Press, Move, Release and Cancel only queue what the finger does; the next frame
// sees it (Input.h tells how queued actions become touch phases). Tap and Drag
// also run the frames:
//   Tap:  press, `holdFrames` frames, release, one frame (the release is processed);
//   Drag: press, one frame (Began), then `steps` equal moves of one frame each, then
//         release and one frame.
#include <unordered_map>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {

class TouchDriver {
public:
    explicit TouchDriver(FrameDriver& driver) : driver_(driver) {}

    void Press(int finger, const Vector2& screen);
    void Move(int finger, const Vector2& screen);
    void Release(int finger);
    void Cancel(int finger);

    void PressWorld(int finger, const Vector3& world);
    void MoveWorld(int finger, const Vector3& world);
    // The screen point of a world point through Camera::main (fails the test without one).
    static Vector2 ToScreen(const Vector3& world);

    void Tap(const Vector2& screen, int holdFrames = 1, int finger = 0);
    void TapWorld(const Vector3& world, int holdFrames = 1, int finger = 0);
    void Drag(const Vector2& from, const Vector2& to, int steps = 10, int finger = 0);
    void DragWorld(const Vector3& from, const Vector3& to, int steps = 10, int finger = 0);
    // Moves a finger that is down to `to` in `steps` moves of one frame each.
    void MoveInSteps(int finger, const Vector2& to, int steps);

    // The simulated mouse (left button), for desktop paths.
    void MousePress(const Vector2& screen);
    void MouseMove(const Vector2& screen);
    void MouseRelease();

    // Application focus and pause, as the operating system would report them.
    void Focus(bool focused);
    void Pause(bool paused);

    void Step(int frames = 1) { driver_.Step(frames); }
    FrameDriver& driver() { return driver_; }

private:
    FrameDriver& driver_;
    std::unordered_map<int, Vector2> last_;  // each finger's last queued position
};

}  // namespace engine::testing
