/*
 * Creates the pizza and the tray, then moves them between the anchor points with awaited tweens.
 * Initialize has to run first, because the other methods use the two created views without
 * checking them. The token goes to every wait except the first leg of hiding the tray.
 */
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/WhenAll.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::MuzzleStage {

using Utils::TweenExtensions::AwaitForCompleteWithKilling;

void MuzzleStageView::Initialize(const engine::Prefab& pizzaTemplate,
                                 const Configs::PizzaMuzzleStageVisualBundle& bundle) {
    _currentPizza = engine::Instantiate<PizzaViewMuzzleStage>(pizzaTemplate, _pizzaStartPoint->position(),
                                                              engine::Quaternion::identity, transform());
    _ingredentsView = engine::Instantiate<IngredientsViewMuzzleStage>(
        bundle.IngredientsView, _ingredientsStartPoint->position(), engine::Quaternion::identity, transform());
}

engine::Task<> MuzzleStageView::ShowStage(engine::CancellationToken token, float duration) {
    engine::Tweener move =
        engine::DOMove(_ingredentsView->transform(), _ingredientsShowPosition->position(), duration * 0.75f);
    co_await AwaitForCompleteWithKilling(move, token);
}

engine::Task<> MuzzleStageView::HideIngredientsAsync(engine::CancellationToken token, float duration) {
    // The view or the tray may be destroyed while the first leg is awaited, so both are held as
    // references that can be tested afterwards.
    engine::Ref<MuzzleStageView> self(this);
    engine::Ref<IngredientsViewMuzzleStage> tray = _ingredentsView;
    // With a duration of 2 seconds, this sideways leg takes 0.5 and the leg to the hide point 1.5.
    engine::Tweener aside = engine::DOMoveX(tray->transform(), 1.0f, duration * 0.25f);
    // A cancellation during this leg is not noticed until the second tween is awaited.
    co_await AwaitForCompleteWithKilling(aside, engine::CancellationToken());
    // The next line reads a member of this view and the tray's transform, so neither may be gone.
    if (!self || !tray) co_return;
    engine::Tweener leave = engine::DOMove(tray->transform(), _ingredientHidePoint->position(), duration * 0.75f);
    co_await AwaitForCompleteWithKilling(leave, token);
}

engine::Task<> MuzzleStageView::MovePizzaToFinalStagePositionAsync(engine::CancellationToken token, float duration) {
    engine::Transform* pizza = _currentPizza->transform();
    engine::Tweener move = engine::DOMove(pizza, _pizzaFinalStagePoint->position(), duration);
    engine::Tweener scale = engine::DOScale(pizza, _pizzaFinalStagePoint->localScale(), duration);
    // Both tweens already exist and have equal durations; waiting for them together keeps the
    // scaling in step with the move.
    co_await engine::WhenAll(AwaitForCompleteWithKilling(move, token), AwaitForCompleteWithKilling(scale, token));
}

}  // namespace PizzaGame::Views::MuzzleStage
