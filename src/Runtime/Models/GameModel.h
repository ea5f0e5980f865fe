#pragma once
// The choices the child made so far in one game and the event through which
// every stage reports that it is done. One instance per gameplay scope: a
// reloaded gameplay scene starts again at Circle, Vanilla and no extra type text.
// The three choices are plain values without events; stages write them (shape
// choice, pumpkin dough, flavour choice) and later stages read them.
#include <string>

#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/PizzaShape.h"
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Models {

class GameModel {
public:
    // Extra type text of the chosen dough template; for the animal pizzas the
    // animal's name ("Bear", "Cat" or "Rabbit"). Empty until a dough template sets it.
    std::string AdditionalTypeData;
    Configs::PizzaShape CurrentShapeType = Configs::PizzaShape::Circle;
    Configs::DoughIngredient CurrentIngredientType = Configs::DoughIngredient::Vanilla;

    // Raised once for every stage that finishes, with the pizza kind of its bundle.
    engine::Event<Configs::PizzaKind> StageCompleted;

    // Raises StageCompleted; its handlers (the stage manager's) run inside this call.
    void InvokeStageCompleted(Configs::PizzaKind pizzaKind) { StageCompleted.Invoke(pizzaKind); }
};

}  // namespace PizzaGame::Models

ENGINE_TYPE(PizzaGame::Models::GameModel, "PizzaGame.Models", "GameModel");
