#pragma once
// The dough stage of the ice cream: no shape, no rolling. The plate of batter of
// the chosen flavour (GameModel::CurrentIngredientType) and the waffle iron come
// in, and the child carries batter with the spoon from the plate into the iron
// until it is full. The iron then cooks (its cooking sound AnimationPause seconds
// after the last spoonful) and the stage reports completion once the waffle is
// cooked, or at skip; it reports once per initialisation either way (the
// cooking goes on in the iron after a skip).
//
// The home and skip buttons are off while the spoon is held. The hint leads from
// the spoon to the plate until the iron is full; then no hint is shown. The exit
// cancels a cooking sound still waiting, so it never plays after the stage.
#include "Runtime/Controllers/BasePreparationStage.h"
#include "Runtime/Views/DoughStage/PizzaViewWaffleStage.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Controllers {

class WaffleStageBasePreparation : public BasePreparationStage {
public:
    void CustomDispose() override;
    // Hides the hints, turns the buttons off and moves the views out.
    engine::Task<> OnCompleteAsync(engine::CancellationToken token) override;
    // Builds the stage and starts the plate's, the iron's and the spoon's
    // appearance; completes at once.
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;
    // The waffle is cooked: reports completion once per initialisation.
    void CheckIfCanCompleteTheStage() override;

    void AddSpoonDragAction();
    void DisableHint();
    // Plays the iron's cooking sound AnimationPause seconds from now, under the stage's token.
    void StartCookingSound();

    const engine::Ref<Views::DoughStage::PizzaViewWaffleStage>& WaffleStageView() const {
        return _waffleStagePizzaView;
    }

private:
    engine::Task<> PlayCookingSoundAsync(float pause, engine::CancellationToken token);
    void UnsubscribeWaffleViews();

    engine::Ref<Views::DoughStage::PizzaViewWaffleStage> _waffleStagePizzaView;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::WaffleStageBasePreparation, "PizzaGame.Controllers",
            "WaffleStageBasePreparation");
