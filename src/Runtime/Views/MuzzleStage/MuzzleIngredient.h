#pragma once
// A point of the face stage's tray: where the face part or shadow whose Id is
// Index stands.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::MuzzleStage {

struct MuzzleIngredient {
    engine::Ref<engine::GameObject> IngredientObject;
    std::string Index;
};

}  // namespace PizzaGame::Views::MuzzleStage
