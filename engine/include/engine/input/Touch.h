#pragma once
// One finger on the screen, as Input reports it for the current frame. Screen
// coordinates are pixels with the origin at the bottom-left corner, y up.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;            // stable for the whole press; reused by later presses
    Vector2 position;            // this frame's position
    Vector2 rawPosition;         // the same (no filtering is simulated)
    Vector2 deltaPosition;       // position minus last frame's position; zero when Began
    float deltaTime = 0.0f;      // unscaled seconds since the last frame this touch was reported
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
