#pragma once
// The kind of a pizza: selects its visual bundles, its music and, for Robot, the
// robot-voiced praise and action sounds. Stored as a 32-bit integer.
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Configs {

enum class PizzaKind : int {
    Classic = 0,
    Sea = 1,
    Candy = 2,
    Robot = 3,
    Hawaii = 4,
    Fantasy = 5,
    Arctic = 6,     // the ice cream: waffle dough, flavour choice, freezer
    Halloween = 7,  // the pumpkin pizza
    Animals = 8,    // the animal faces
};

}  // namespace PizzaGame::Configs

ENGINE_ENUM(PizzaGame::Configs::PizzaKind, "PizzaGame.Configs", "PizzaKind", Classic, Sea, Candy, Robot, Hawaii,
            Fantasy, Arctic, Halloween, Animals);
