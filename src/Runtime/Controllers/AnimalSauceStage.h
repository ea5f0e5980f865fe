#pragma once
// The sauce stage of the animal pizza: its bundle is the chosen animal's (each
// _data entry a PizzaVisualBundleSauceStage).
#include "Runtime/Controllers/AnimalStage.h"
#include "Runtime/Controllers/StageSauce.h"

namespace PizzaGame::Controllers {

class AnimalSauceStage : public AnimalStage<StageSauce> {};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::AnimalSauceStage, "PizzaGame.Controllers", "AnimalSauceStage");
