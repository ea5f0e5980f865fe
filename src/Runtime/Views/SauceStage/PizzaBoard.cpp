/*
 * Runs the freezer trip as four separate tweens, each awaited so that a caller can chain them. The
 * trip into the freezer stores the position that the return trip reads, so the two must run in
 * that order. Target points are read once, when a tween is created.
 */
#include "Runtime/Views/SauceStage/PizzaBoard.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::SauceStage {

using Utils::TweenExtensions::AwaitForCompleteWithKilling;

engine::Task<> PizzaBoard::MoveShovelToBowlAsync(engine::CancellationToken token, float duration) {
    engine::Tweener move = engine::DOMove(_pizzaShovel.get(), _shovelBelowPizzaPosition->position(), duration);
    co_await AwaitForCompleteWithKilling(move, token);
}

engine::Task<> PizzaBoard::MovePizzaInFreezerAsync(engine::CancellationToken token, float duration) {
    engine::Ref<PizzaBoard> self(this);
    // Taken before the tween starts; a second trip in without a return would store the freezing
    // point instead.
    _defaultPizzaPosition = _pizzaRootTransform->localPosition();
    engine::Tweener move = engine::DOLocalMove(_pizzaRootTransform.get(), _freezingPoint->position(), duration)
                               .SetEase(engine::Ease::Linear);
    co_await AwaitForCompleteWithKilling(move, token);
    // The board may be destroyed during the move, hence the test of self first.
    if (self && _shovelMask) _shovelMask->SetEnabled(false);
}

engine::Task<> PizzaBoard::ReturnPizzaFromFreezerAsync(engine::CancellationToken token, float duration) {
    engine::Tweener move =
        engine::DOLocalMove(_pizzaRootTransform.get(), _defaultPizzaPosition, duration).SetEase(engine::Ease::Linear);
    co_await AwaitForCompleteWithKilling(move, token);
}

engine::Task<> PizzaBoard::MoveShovelBackAsync(engine::CancellationToken token, float duration) {
    engine::Tweener move = engine::DOLocalMove(_pizzaShovel.get(), _shovelHidePosition->position(), duration);
    co_await AwaitForCompleteWithKilling(move, token);
}

}  // namespace PizzaGame::Views::SauceStage
