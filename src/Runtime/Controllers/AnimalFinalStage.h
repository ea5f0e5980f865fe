#pragma once
// The final stage of the animal pizza: its bundle is the chosen animal's (each
// _data entry a PizzaFinalStageVisualBundle).
#include "Runtime/Controllers/AnimalStage.h"
#include "Runtime/Controllers/LastStage.h"

namespace PizzaGame::Controllers {

class AnimalFinalStage : public AnimalStage<LastStage> {};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::AnimalFinalStage, "PizzaGame.Controllers", "AnimalFinalStage");
