/*
 * Advances the clocks by one frame step: totals are summed in double and then narrowed to float,
 * so rounding does not build up over a long run.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Advance(float step) {
    unscaledDeltaTime = step;
    // Only the scaled clock follows timeScale; at 0 it stands still while the unscaled one moves
    // on.
    deltaTime = step * timeScale;
    unscaledTimeAsDouble += step;
    timeAsDouble += static_cast<double>(deltaTime);
    unscaledTime = static_cast<float>(unscaledTimeAsDouble);
    time = static_cast<float>(timeAsDouble);
    realtimeSinceStartup = unscaledTime;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0.0f;
    timeAsDouble = unscaledTimeAsDouble = 0.0;
    frameCount = 0;
    timeScale = 1.0f;
}

}  // namespace engine
