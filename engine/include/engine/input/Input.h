#pragma once
// Touches and mouse buttons of the current frame. The state changes once per
// frame, at the start of the input phase (3), from the simulated devices
// (SimulatedInput) that tests and the runner drive; it then holds for the rest of
// the frame, so Update and LateUpdate read what the event system saw.
//
// Frames of a touch: a press queued between two frames is Began in the next
// frame; the frames after report Moved (the finger moved since the last frame) or
// Stationary; a release or cancel is reported as Ended or Canceled in the next
// frame (together with any move queued before it), and the touch leaves the list
// in the frame after that. A press and a release queued in the same gap still give
// Began, then Ended, in two frames: no press is lost. Touches are listed in the
// order their fingers went down. Screen coordinates: pixels, origin bottom-left.
//
// Mouse emulation: while simulateMouseWithTouches is on (the default), mouse
// button 0 also follows the primary finger (the first finger to go down while no
// finger was primary) and mousePosition is that finger's position. The simulated
// mouse (SimulatedInput::PressMouse...) adds its own buttons and position.
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

// What the device offers for pointing: a touchscreen (phones, tablets) or a mouse
// (desktop). The headless default is Mouse, as SystemInfo answers Desktop; tests and
// the runner choose. It is a fact to read: simulated touches and the simulated
// mouse work whatever it says.
enum class PointerDevice { Mouse, Touchscreen };

class Input {
public:
    static int touchCount();
    // Throws ArgumentException("Index out of bounds.") outside [0, touchCount).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Buttons 0 (left), 1 (right), 2 (middle); other numbers read as up.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    // The primary finger's position while one is tracked, else the simulated
    // mouse's last position; z is 0.
    static Vector3 mousePosition();

    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    static PointerDevice pointerDevice();
    static void SetPointerDevice(PointerDevice device);
    static bool touchSupported() { return pointerDevice() == PointerDevice::Touchscreen; }
    static bool mousePresent() { return pointerDevice() == PointerDevice::Mouse; }
};

}  // namespace engine
