/*
 * Slides the whole waffle view out by moving its own transform through two chained tweens.
 */
#include "Runtime/Views/DoughStage/PizzaViewWaffleStage.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::DoughStage {

engine::Task<> PizzaViewWaffleStage::HideStageAsync(engine::CancellationToken token) {
    // With the default values x goes to 2 in 0.3 s, then to -50 in 0.8 s, 1.1 s in all.
    engine::Sequence sequence = engine::DOTween::Sequence()
                                    .Append(engine::DOMoveX(transform(), _bounceXPostion, _bounceDuration))
                                    .Append(engine::DOMoveX(transform(), _hideXPosition, _moveOutDuration));
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(sequence, token);
}

}  // namespace PizzaGame::Views::DoughStage
