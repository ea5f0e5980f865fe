#pragma once
// The visual bundle of the cutting stage (stage kind CutStage): the ingredients
// in play order with their start positions, the board, and, when the pizza has a
// basil phase, the basil branch and its leaves.
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Configs {

class PizzaCutStageVisualBundle : public BasePizzaVisualBundle {
public:
    std::vector<engine::Vector2> IngredientsPositions;  // world start of ingredient i (z 0)
    std::vector<engine::Prefab> IngredientTemplates;     // each holds an IngredientCutView
    engine::Prefab StageView;                            // holds a ViewCutStage
    engine::Prefab BasilHarvestView;                     // holds a BasilHarvest; empty: no basil phase
    std::vector<engine::Prefab> BasilLeaves;             // each holds a BasilLeaf
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::PizzaCutStageVisualBundle, "PizzaGame.Configs", "PizzaCutStageVisualBundle");
