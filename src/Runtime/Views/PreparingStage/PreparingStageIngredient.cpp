/*
 * Shows or hides an ingredient and runs its landing, during which the clip's event triggers the
 * action handed in.
 */
#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"

#include "engine/async/FrameWaits.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Views::PreparingStage {

void PreparingStageIngredient::SetActive(bool state) {
    gameObject()->SetActive(state);
    if (_disablingObject) _disablingObject->SetTrigger(HideTrigger);
}

engine::Task<> PreparingStageIngredient::PlayAnimationAsync(engine::CancellationToken token,
                                                            std::function<void()> ingredientActivateAction) {
    engine::Ref<PreparingStageIngredient> self(this);
    // The action must be in place before "Play" is set, so that the clip's event finds it.
    _ingredientActivateEventHandler->SetAction(std::move(ingredientActivateAction));
    _animator->SetTrigger(PlayTrigger);
    co_await engine::Delay(_playClip ? _playClip->length() : 0.0f, false, engine::PlayerLoopTiming::Update, token);
    if (!self) co_return;
    // Goes straight to the object, so unlike SetActive(false) this sets no "Hide" trigger.
    gameObject()->SetActive(false);
}

}  // namespace PizzaGame::Views::PreparingStage
