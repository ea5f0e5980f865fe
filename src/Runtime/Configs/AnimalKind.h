#pragma once
// The animal of the animal pizza, chosen with its dough.
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Configs {

enum class AnimalKind : int { Bear = 0, Cat = 1, Rabbit = 2 };

}  // namespace PizzaGame::Configs

ENGINE_ENUM(PizzaGame::Configs::AnimalKind, "PizzaGame.Configs", "AnimalKind", Bear, Cat, Rabbit);
