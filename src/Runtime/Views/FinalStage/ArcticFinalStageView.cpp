/*
 * Creates the waffle, bowl and spoon, then moves the waffle and the bowl between points set in the
 * scene. InstantiateWaffle must run before the moves, because they use _currentPizza and _bowlView
 * without testing them. Each move hands back the task of AwaitMove, so the caller chooses whether
 * to wait for it.
 */
#include "Runtime/Views/FinalStage/ArcticFinalStageView.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::FinalStage {

void ArcticFinalStageView::InstantiateWaffle(Configs::DoughIngredient waffleType,
                                             const Configs::PizzaFinalStageVisualBundle& bundle) {
    const engine::Quaternion unrotated = engine::Quaternion::identity;
    _currentPizza = engine::Instantiate<PizzaTap>(bundle.Waffle, _waffleStartingPosition->position(), unrotated,
                                                  transform());
    _bowlView = engine::Instantiate<SauceStage::SauceStageBowl>(bundle.SauceStageBowlView, _bowlPosition->position(),
                                                                unrotated, transform());
    _spoonView = engine::Instantiate<SauceStage::SauceStageSpoon>(
        bundle.SauceSpoonView, _spoonStartingPosition->position(), unrotated, transform());
    // The Waffle component is optional. Without one, or without a pizza, _waffleView is null and
    // no flavour is selected, but the bowl and spoon have still been made.
    _waffleView = _currentPizza ? _currentPizza->GetComponent<Waffle>() : nullptr;
    if (_waffleView) _waffleView->SelectWaffleType(waffleType);
}

engine::Task<> ArcticFinalStageView::ShowWaffleAsync(engine::CancellationToken token, float duration) {
    // The target is read once, at the call, so moving the scene point later does not redirect a
    // running tween.
    return AwaitMove(engine::DOMove(_currentPizza->transform(), _waffleVisiblePosition->position(), duration), token);
}

engine::Task<> ArcticFinalStageView::MoveWaffleForDecorationAsync(engine::CancellationToken token, float duration) {
    return AwaitMove(engine::DOMove(_currentPizza->transform(), _waffleDecorPosition->position(), duration), token);
}

engine::Task<> ArcticFinalStageView::HideBowlAsync(engine::CancellationToken token, float duration) {
    return AwaitMove(engine::DOMove(_bowlView->transform(), _bowlHidePosition->position(), duration), token);
}

}  // namespace PizzaGame::Views::FinalStage
