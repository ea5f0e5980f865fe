#pragma once
// The face stage of the animal pizza: its bundle is the chosen animal's (each
// _data entry a PizzaMuzzleStageVisualBundle).
#include "Runtime/Controllers/AnimalStage.h"
#include "Runtime/Controllers/StageMuzzle.h"

namespace PizzaGame::Controllers {

class AnimalMuzzleStage : public AnimalStage<StageMuzzle> {};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::AnimalMuzzleStage, "PizzaGame.Controllers", "AnimalMuzzleStage");
