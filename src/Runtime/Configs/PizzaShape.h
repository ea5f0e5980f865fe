#pragma once
// The dough shape the child chose (the pumpkin pizza sets Pumpkin itself).
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Configs {

enum class PizzaShape : int {
    Circle = 0,
    Square = 1,
    Flower = 2,
    Pumpkin = 3,
};

}  // namespace PizzaGame::Configs

ENGINE_ENUM(PizzaGame::Configs::PizzaShape, "PizzaGame.Configs", "PizzaShape", Circle, Square, Flower, Pumpkin);
