#pragma once
// The visual bundle of the ingredient stage (stage kind PreparingStage). The
// dough stages read its DoughMixingSoundID as well.
#include <string>
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Configs {

class PizzaPrepareStageVisualBundle : public BasePizzaVisualBundle {
public:
    // Templates with a PreparingStageIngredient, in the order of the view's ingredient points.
    std::vector<engine::Prefab> IngredientsStageOne;
    // Templates with a PreparingStageShadow, in the order of the view's shadow points;
    // one per ingredient, with the same Id.
    std::vector<engine::Prefab> IngredientsShadowsStageOne;
    // Id of the PizzaAudioConfig.DoughMixing entry that is this pizza's stirring loop.
    std::string DoughMixingSoundID;
    engine::Prefab PreparingStageView;           // holds a PreparationStageView
    engine::Prefab PreparingStageSelectionView;  // holds a PreparingStageSelection (flavour choice only)
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::PizzaPrepareStageVisualBundle, "PizzaGame.Configs", "PizzaPrepareStageVisualBundle");
