#pragma once
// The templates of the sauce stage's bundles (see SauceStageContent.h for the layout).
#include <string>

#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/PizzaShape.h"
#include "engine/scene/Prefab.h"
#include "stages/sauce/SauceStageContent.h"

namespace Content::SauceStage::Templates {

engine::Prefab StageView(const SauceRecipe& recipe);
engine::Prefab Bowl(const SauceRecipe& recipe);
engine::Prefab Ingredient(const SauceIngredient& ingredient);
engine::Prefab Outline(const std::string& id);
engine::Prefab Pizza(PizzaGame::Configs::PizzaKind kind, PizzaGame::Configs::PizzaShape shape);
// The spoon of a pizza kind: the robot's and the ice cream's sound otherwise.
enum class SpoonKind { Sauce, Robot, Arctic };
engine::Prefab Spoon(SpoonKind kind);
engine::Prefab Grater();

}  // namespace Content::SauceStage::Templates
