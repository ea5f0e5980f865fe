#pragma once
// One animal's bundle of an animal stage (editor data of the animal stages).
#include "Runtime/Configs/AnimalKind.h"
#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Configs {

struct AnimalCutStageData {
    AnimalKind Type = AnimalKind::Bear;
    engine::Ref<BasePizzaVisualBundle> Stage;
};

}  // namespace PizzaGame::Configs
