#pragma once
// The cutting stage of the animal pizza: its bundle is the chosen animal's
// (each _data entry a PizzaCutStageVisualBundle).
#include "Runtime/Controllers/AnimalStage.h"
#include "Runtime/Controllers/CuttingStage.h"

namespace PizzaGame::Controllers {

class AnimalCutStage : public AnimalStage<CuttingStage> {};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::AnimalCutStage, "PizzaGame.Controllers", "AnimalCutStage");
