#pragma once
// The dough flavour the child chose. The value names double as identifiers: the
// flavour ingredients of the flavour choice carry the name as their Id.
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Configs {

enum class DoughIngredient : int {
    Vanilla = 0,
    Strawberry = 1,
    Chocolate = 2,
};

}  // namespace PizzaGame::Configs

ENGINE_ENUM(PizzaGame::Configs::DoughIngredient, "PizzaGame.Configs", "DoughIngredient", Vanilla, Strawberry,
            Chocolate);
