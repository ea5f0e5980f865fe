/*
 * Each move builds a tween on the board's own transform and returns the task of
 * AwaitForCompleteWithKilling directly, so the caller awaits the tween itself. No move touches the
 * active flag: a caller that wants the board off after its exit calls SetActive itself.
 */
#include "Runtime/Views/CutStage/ViewCutStage.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::CutStage {

using Utils::TweenExtensions::AwaitForCompleteWithKilling;

engine::Task<> ViewCutStage::PlayAppearAnimationAsync(engine::CancellationToken token) {
    return AwaitForCompleteWithKilling(engine::DOMoveX(transform(), 0.0f, AppearDuration), token);
}

engine::Task<> ViewCutStage::PlayDisappearAnimationAsync(engine::CancellationToken token) {
    // Appended steps run one after the other: with the default values y goes to 2 in 0.3 s, then
    // to -50 in 0.7 s.
    engine::Sequence sequence = engine::DOTween::Sequence()
                                    .Append(engine::DOMoveY(transform(), _bounceXPostion, _bounceDuration))
                                    .Append(engine::DOMoveY(transform(), _hideXPosition, _moveOutDuration));
    return AwaitForCompleteWithKilling(sequence, token);
}

engine::Task<> ViewCutStage::PlayMovingBoardToLeft(engine::CancellationToken token) {
    return AwaitForCompleteWithKilling(engine::DOMoveX(transform(), _basilBoardXPosition, _duration), token);
}

void ViewCutStage::SetActive(bool state) { gameObject()->SetActive(state); }

}  // namespace PizzaGame::Views::CutStage
