/*
 * Makes tweens that write to no engine object: a float handed to a callback, and a delayed call;
 * it also eases a single value directly.
 */
#include "engine/tween/DOVirtual.h"

#include <memory>

#include "SequenceCore.h"
#include "TweenManager.h"
#include "TweenPlugins.h"
#include "TweenerCore.h"

namespace engine {

Tweener DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    // Getter and setter share this float, so the tween reads back what it last wrote, and it lives
    // as long as either function does.
    auto value = std::make_shared<float>(from);
    return detail::MakeTweener(std::function<float()>([value] { return *value; }),
                               std::function<void(float)>([value, update = std::move(onVirtualUpdate)](float v) {
                                   *value = v;
                                   if (update) update(v);
                               }),
                               detail::LinearPlugin<float>{to}, duration);
}

Tween DOVirtual::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    auto core = std::make_shared<detail::SequenceCore>();
    // The delay is an empty stretch of a sequence, with the callback run as its step completes.
    core->AppendInterval(delay);
    core->onStepComplete = std::move(callback);
    core->ignoreTimeScale = ignoreTimeScale;
    detail::TweenManager::Get().Add(core);
    return detail::TweenAccess::Make<Tween>(core);
}

float DOVirtual::EasedValue(float from, float to, float t, Ease ease) {
    // Unclamped, so an overshooting curve shows: from 0 to 10, an eased 1.1 gives 11.
    return Mathf::LerpUnclamped(from, to, Easing::Evaluate(ease, t));
}

}  // namespace engine
