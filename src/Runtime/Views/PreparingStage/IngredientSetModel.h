#pragma once
// One dough flavour's set of bowl pictures (the flavour-choice bowl keeps one per
// DoughIngredient, in the enumeration's order).
#include <vector>

#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::PreparingStage {

struct IngredientSetModel {
    std::vector<engine::Ref<engine::GameObject>> MixStages;       // dough pictures, no progress first
    std::vector<engine::Ref<PreparingStageIngredient>> Ingredients;  // the ingredient pictures
};

}  // namespace PizzaGame::Views::PreparingStage
