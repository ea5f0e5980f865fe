#pragma once
// The base of every stage's visual bundle: the templates, sound identifiers and
// durations one stage of one pizza kind uses. Bundles are editor-authored assets
// that live as long as the application; nothing writes them at run time.
#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/PizzaPreparationStages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"

namespace PizzaGame::Configs {

class BasePizzaVisualBundle : public engine::Object {
public:
    ~BasePizzaVisualBundle() override = default;

    PizzaPreparationStages Stage = PizzaPreparationStages::PreparingStage;  // the stage kind it serves
    PizzaKind PizzaType = PizzaKind::Classic;  // the pizza kind it serves; stages report completion with it

protected:
    BasePizzaVisualBundle() = default;
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::BasePizzaVisualBundle, "PizzaGame.Configs", "BasePizzaVisualBundle");
