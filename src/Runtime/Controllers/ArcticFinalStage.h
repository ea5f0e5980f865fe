#pragma once
// The last stage of the ice cream (stage kind FinalStage). The waffle of the
// chosen flavour (GameModel::CurrentIngredientType) comes in with a bowl of ice
// cream and a spoon; the child spoons ice cream onto the waffle until it is
// full (or presses skip, which fills it at once without reporting anything).
// Then the spoon and the bowl leave, and the decoration, the second panel and
// the end panel are the pizza's (LastStage); the bake button carries the waffle
// onto a plate instead of into the oven (no baking sound), cuts it and serves it.
//
// Decisions:
//  - The decoration starts once per game, whether the full waffle or the skip
//    (even pressed during the spoon phase's last drag) asks for it.
//  - The plate is the backdrop's (a BackgroundAddition); without one the plate
//    steps are skipped and an error is logged.
//  - Missing editor data (a view that is not an ArcticFinalStageView, a waffle
//    without its PizzaTap, Waffle and SauceStagePizza, no bowl or spoon) logs an
//    error and builds nothing the child could play.
#include "Runtime/Controllers/LastStage.h"
#include "Runtime/Views/BackgroundAddition.h"
#include "Runtime/Views/FinalStage/ArcticFinalStageView.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Controllers {

class ArcticFinalStage : public LastStage {
public:
    void CustomDispose() override;
    // The waffle, bowl and spoon come in; completes once the spoon can be taken.
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;
    // The spoon and the bowl leave and the first topping panel comes in.
    engine::Task<> InitializePizzaDecorStateAsync(engine::CancellationToken token) override;
    // Onto the plate, cut and served; reports the completion and starts ShowEndGameUIAsync.
    engine::Task<> ShowEndGameAsync(engine::CancellationToken token) override;

    void SetButtonInteractableState(bool isEnabled);
    // The skip of the spoon phase: the waffle full at once, then the decoration.
    void SkipStepOfLayingOutSauce();
    void OnSpoonDragComplete(bool isComplete);
    // A drag hint from the spoon to the waffle when it holds ice cream, else to the bowl.
    void AddSpoonDragAction();

    // Queries.
    const engine::Ref<Views::FinalStage::ArcticFinalStageView>& ArcticView() const { return _finalStageArcticView; }
    const engine::Ref<Views::SauceStage::SauceStagePizza>& WaffleSauce() const { return _sauceStageView; }
    bool DecorationStarted() const { return _decorationStarted; }

private:
    void StartDecoration();
    void UnsubscribeSpoon();
    // Why the built views cannot play (empty when they can).
    std::string MissingWaffleData() const;

    engine::Ref<Views::SauceStage::SauceStagePizza> _sauceStageView;
    engine::Ref<Views::FinalStage::ArcticFinalStageView> _finalStageArcticView;
    engine::Ref<Views::BackgroundAddition> _backgroundView;
    engine::CancellationToken _token;
    bool _decorationStarted = false;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::ArcticFinalStage, "PizzaGame.Controllers", "ArcticFinalStage");
