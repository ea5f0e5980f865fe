#pragma once
// Counts time the way Delay does: one step per run of its timing, skipping the
// frame it was made in, in double so that many float steps add up exactly enough.
#include "engine/core/Time.h"

namespace engine::detail {

struct DelayCounter {
    DelayCounter(float seconds, bool ignoreTimeScale)
        : duration(seconds), unscaled(ignoreTimeScale), startFrame(Time::frameCount) {}

    // True once the elapsed time reaches the duration. A float frame step can be a
    // hair under its nominal value (0.02f < 0.02), so the elapsed time counts as
    // reached within one part in a million of the duration; otherwise 50 steps of
    // 0.02f would end one frame after a second.
    bool Step() {
        if (Time::frameCount == startFrame) return false;
        elapsed += unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        return elapsed >= duration * (1.0 - 1e-6);
    }

    double duration;
    bool unscaled;
    int startFrame;
    double elapsed = 0.0;
};

}  // namespace engine::detail
