/*
 * Switches the two heaters on and off as coroutines that share the _isEnabled flag. An enable call
 * on a heater that is already on only touches the bubbles and drops its sound action. Otherwise
 * the flag changes after the last wait, so IsEnabled() reports the finished state and not the one
 * being moved to. Each coroutine holds a Ref to its own object and tests it after a wait before
 * using members again.
 */
#include "Runtime/Views/SauceStage/BaseSauceStageWarmer.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::SauceStage {
namespace {

// An empty reference is skipped, so a template may leave out the indicator, the sensor or the
// bubbles.
void SetActive(const engine::Ref<engine::GameObject>& object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

engine::Task<> SauceStageWarmer::EnableWarmer(engine::CancellationToken token, std::function<void()> soundPlayAction,
                                              bool isLiquid) {
    if (_isEnabled) {
        UpdateBubbles(_bubbleParticle, isLiquid);
        co_return;
    }
    engine::Ref<SauceStageWarmer> self(this);
    co_await engine::Delay(_pauseDuration, false, engine::PlayerLoopTiming::Update, token);
    // The heater can be destroyed during the pause; reading any member before this test would
    // touch a dead object.
    if (!self) co_return;
    if (soundPlayAction) soundPlayAction();
    // Without a knob there is no turn to wait for, and the lights come on right after the sound
    // action.
    if (_dongleObject) {
        engine::Tweener turn = engine::DORotate(_dongleObject->transform(), engine::Vector3(0.0f, 0.0f, _enableRotation),
                                                _animationDuration, engine::RotateMode::Fast);
        co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(turn, token);
        if (!self) co_return;
    }
    SetActive(_indicatorObject, true);
    SetActive(_sensorObject, true);
    _isEnabled = true;
    UpdateBubbles(_bubbleParticle, isLiquid);
}

engine::Task<> SauceStageWarmer::DisableWarmer(engine::CancellationToken token) {
    engine::Ref<SauceStageWarmer> self(this);
    if (_dongleObject) {
        engine::Tweener turn = engine::DORotate(_dongleObject->transform(),
                                                engine::Vector3(0.0f, 0.0f, _disableRotation), _animationDuration);
        co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(turn, token);
        if (!self) co_return;
    }
    SetActive(_indicatorObject, false);
    SetActive(_sensorObject, false);
    _isEnabled = false;
    // UpdateBubbles can only keep bubbles or add them, so switching off has to deactivate the
    // object directly.
    SetActive(_bubbleParticle, false);
}

engine::Task<> SauceStageStove::EnableWarmer(engine::CancellationToken token, std::function<void()> soundPlayAction,
                                             bool isLiquid) {
    if (_isEnabled) {
        UpdateBubbles(_bubbleParticle, isLiquid);
        co_return;
    }
    engine::Ref<SauceStageStove> self(this);
    if (soundPlayAction) soundPlayAction();
    if (_animator) _animator->SetTrigger(Enable);
    co_await engine::Delay(_pauseDuration, false, engine::PlayerLoopTiming::Update, token);
    if (!self) co_return;
    // Set after the pause, which gives the animation fired above its time before the heater counts
    // as on.
    _isEnabled = true;
    UpdateBubbles(_bubbleParticle, isLiquid);
}

engine::Task<> SauceStageStove::DisableWarmer(engine::CancellationToken token) {
    engine::Ref<SauceStageStove> self(this);
    if (_animator) _animator->SetTrigger(TurnOff);
    co_await engine::Delay(_pauseTurningOff, false, engine::PlayerLoopTiming::Update, token);
    if (!self) co_return;
    _isEnabled = false;
    SetActive(_bubbleParticle, false);
}

}  // namespace PizzaGame::Views::SauceStage
