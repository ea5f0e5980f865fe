/*
 * Runs the landing as one coroutine with two waits, the clip and then the sinking move, both on
 * the same token. The object may be destroyed during either, so self is tested after each.
 */
#include "Runtime/Views/SauceStage/AnimatedIngredient.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::SauceStage {

engine::Task<> AnimatedIngredient::SetIngredientAsync(engine::CancellationToken token) {
    engine::Ref<AnimatedIngredient> self(this);
    if (_ingredientAnimator) _ingredientAnimator->SetTrigger(_triggerToShowAnimation);
    // Without a clip the wait is 0 s and the sinking follows directly.
    const float clip = _animationToPlay ? _animationToPlay->length() : 0.0f;
    // Only a cancellation is swallowed; other exceptions leave the coroutine.
    try {
        co_await engine::Delay(clip, false, engine::PlayerLoopTiming::Update, token);
    } catch (const engine::OperationCanceledException&) {
    }
    if (!self) co_return;
    engine::Tweener sink = engine::DOMoveY(transform(), _moveOffset, _moveDuration);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(sink, token);
    if (self) gameObject()->SetActive(false);
}

}  // namespace PizzaGame::Views::SauceStage
