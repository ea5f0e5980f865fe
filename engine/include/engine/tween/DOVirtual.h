#pragma once
// Tweens that animate no object: a value handed to a callback, a delayed call.
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class DOVirtual {
public:
    // Tweens from `from` to `to` over `duration` seconds, passing each value to onVirtualUpdate.
    static Tweener Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
    // Calls `callback` once `delay` seconds have passed, counted in unscaled time
    // unless ignoreTimeScale is false. The call is the tween's step completion, so
    // Complete and Kill(true) make it at once. A delay of 0 calls at the next update.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
    // The value between from and to at normalised time t along the ease.
    static float EasedValue(float from, float to, float t, Ease ease);
};

}  // namespace engine
