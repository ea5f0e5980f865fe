#pragma once
// The visual bundle of the face-decoration stage (stage kind MuzzleStage).
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "Runtime/Configs/PizzaByType.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Configs {

class PizzaMuzzleStageVisualBundle : public BasePizzaVisualBundle {
public:
    std::vector<PizzaByTypeAnimals> PizzaByTypesAnimals;
    std::vector<engine::Prefab> MuzzleIgredients;  // the face parts
    std::vector<engine::Prefab> MuzzleShadows;     // their outlines
    engine::Prefab MuzzleStageView;  // holds a MuzzleStageView
    engine::Prefab IngredientsView;  // holds an IngredientsViewMuzzleStage
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::PizzaMuzzleStageVisualBundle, "PizzaGame.Configs", "PizzaMuzzleStageVisualBundle");
