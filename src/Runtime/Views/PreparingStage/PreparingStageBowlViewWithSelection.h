#pragma once
// The bowl of the flavour-choice stage: one root of ingredient pictures and one
// set of pictures per dough flavour, indexed by DoughIngredient. Choosing a
// flavour makes that flavour's root, pictures and dough pictures the bowl's
// current ones; the stage does it before any ingredient lands.
#include <vector>

#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Views/PreparingStage/IngredientSetModel.h"
#include "Runtime/Views/PreparingStage/PreparingStageBowl.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Views::PreparingStage {

class PreparingStageBowlViewWithSelection : public PreparingStageBowl {
public:
    // A flavour without a root or a set raises ArgumentOutOfRangeException and
    // leaves the bowl as it was.
    void SetSelectedIngredients(Configs::DoughIngredient type);

    // Template data, indexed by DoughIngredient.
    std::vector<engine::Ref<engine::GameObject>> _ingredientsRoots;
    std::vector<IngredientSetModel> _ingredientSets;
};

}  // namespace PizzaGame::Views::PreparingStage

ENGINE_TYPE(PizzaGame::Views::PreparingStage::PreparingStageBowlViewWithSelection, "PizzaGame.Views.PreparingStage",
            "PreparingStageBowlViewWithSelection");
