/*
 * Shows the end canvas through a given camera and carries the pizza by tweening the mask
 * transform, to which SetPizzaParent can attach it.
 */
#include "Runtime/Views/FinalStage/VisualizationViewFinalStage.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::FinalStage {

void VisualizationViewFinalStage::EnableCanvas(engine::Camera* camera) {
    // The camera is assigned before activation, so the canvas never becomes active still lacking
    // it.
    _endGameCanvas->worldCamera = camera;
    _endGameCanvas->gameObject()->SetActive(true);
}

void VisualizationViewFinalStage::SetPizzaParent(engine::Transform* pizza) {
    if (pizza) pizza->SetParent(_pizzaMaskTransform.get());
}

engine::Task<> VisualizationViewFinalStage::MovePizzaToEndPoint(engine::CancellationToken token, float duration) {
    engine::Transform* mask = _pizzaMaskTransform.get();
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.Append(engine::DOMove(mask, _pizzaEndGamePoint->position(), duration));
    // Join runs the turn alongside the appended move, so the sequence lasts one duration, not two.
    sequence.Join(engine::DORotate(mask, _pizzaEndGamePoint->eulerAngles(), duration));
    engine::Task<> moving = Utils::TweenExtensions::AwaitForCompleteWithKilling(sequence, token);
    co_await moving;
}

}  // namespace PizzaGame::Views::FinalStage
