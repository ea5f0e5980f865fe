/*
 * Switches views by activating one root object and deactivating the other, and sends the table and
 * oven moves through MoveTargetAsync, which reads _targetToMove at the moment of the call. A
 * derived class can therefore redirect those moves by assigning that field. The view objects, the
 * animator and the moving part are used without a null check, so the template has to supply them.
 */
#include "Runtime/Views/Background.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views {

void Background::EnableFrontBackground() {
    SetActive(_frontStageBackground, true);
    SetActive(_topDownStageBackground, false);
}

void Background::EnableTopDownBackground() {
    SetActive(_frontStageBackground, false);
    SetActive(_topDownStageBackground, true);
}

engine::Task<> Background::MoveToBakeAsync(engine::CancellationToken token, float moveDuration) {
    return MoveTargetAsync(_moveToBakePostion, moveDuration, token);
}

engine::Task<> Background::MoveToTableAsync(engine::CancellationToken token, float moveDuration) {
    return MoveTargetAsync(_tablePostion, moveDuration, token);
}

engine::Task<> Background::PlayBakingAnimationAsync(engine::CancellationToken token) {
    _bakingAnimator->SetTrigger(BakingTrigger);
    // A template without a clip gives a wait of 0 s: the trigger has still fired, but the caller
    // is not held back for the animation.
    float length = _bakingClip ? _bakingClip->length() : 0.0f;
    co_await engine::Delay(length, token);
}

void Background::DisableBakeAnimation() { _bakingAnimator->SetTrigger(DisableTrigger); }

void Background::ShowEndGameParticle() { SetActive(_endGameParicle, true); }

engine::Task<> Background::MoveTargetAsync(engine::Vector3 position, float moveDuration,
                                           engine::CancellationToken token) {
    engine::Tweener move = engine::DOMove(_targetToMove.get(), position, moveDuration).SetEase(engine::Ease::Linear);
    return Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

void Background::SetActive(const engine::Ref<engine::GameObject>& object, bool active) { object->SetActive(active); }

}  // namespace PizzaGame::Views
