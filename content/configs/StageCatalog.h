#pragma once
// The stage assets of every pizza kind, by stage kind. The stage content adds its
// stages here before the pizza configs are made; each pizza's row in the config
// table (PizzaGameConfigs.cpp) names the stage kinds it plays, in order, and
// gets the stage the catalogue holds for that stage kind and its pizza kind.
// A stage kind with no stage for the pizza is left out of its list, so the rows
// can name stages that later content adds.
#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/PizzaPreparationStages.h"
#include "Runtime/Controllers/BaseStage.h"
#include "engine/scene/Ref.h"

namespace Content {

class StageCatalog {
public:
    // The stage of that kind for one pizza kind (a later addition replaces an earlier one).
    static void Add(PizzaGame::Configs::PizzaPreparationStages stage, PizzaGame::Configs::PizzaKind pizza,
                    engine::Ref<PizzaGame::Controllers::BaseStage> asset);
    // The same stage for every pizza kind.
    static void AddForAll(PizzaGame::Configs::PizzaPreparationStages stage,
                          engine::Ref<PizzaGame::Controllers::BaseStage> asset);
    // Null when there is none.
    static engine::Ref<PizzaGame::Controllers::BaseStage> Find(PizzaGame::Configs::PizzaPreparationStages stage,
                                                               PizzaGame::Configs::PizzaKind pizza);
    static void Clear();
};

}  // namespace Content
