#pragma once
// The kind of a cooking stage; a visual bundle names the stage kind it serves.
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Configs {

enum class PizzaPreparationStages : int {
    PreparingStage = 0,
    BasePreparationStage = 1,
    CutStage = 2,
    SauceStage = 3,
    FinalStage = 4,
    MuzzleStage = 5,
};

}  // namespace PizzaGame::Configs

ENGINE_ENUM(PizzaGame::Configs::PizzaPreparationStages, "PizzaGame.Configs", "PizzaPreparationStages", PreparingStage,
            BasePreparationStage, CutStage, SauceStage, FinalStage, MuzzleStage);
