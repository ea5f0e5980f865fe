#pragma once
// The nine pizzas of the menu, in menu order, and the menu's list of them. Each
// pizza has its icon, its background and its stage list; the table in
// PizzaGameConfigs.cpp says which stage kinds each pizza plays (see
// StageCatalog.h for where the stages come from).
#include <vector>

#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Menu/MenuPizzaConfig.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace Content::PizzaConfigs {

// Icon templates are 360 × 360 canvas units.
inline constexpr float IconSize = 360.0f;

// Makes the configs and the menu's list (once per engine run); the stage content
// must have filled the StageCatalog before.
void Register();
// In menu order.
const std::vector<engine::Ref<PizzaGame::Configs::PizzaGameConfig>>& All();
PizzaGame::Menu::MenuPizzaConfig& MenuConfig();
// The config of a pizza kind; null when there is none.
engine::Ref<PizzaGame::Configs::PizzaGameConfig> Find(PizzaGame::Configs::PizzaKind kind);

// The templates of one pizza, made afresh on each call.
engine::Prefab MakeMenuIcon(PizzaGame::Configs::PizzaKind kind);
engine::Prefab MakeBackground(PizzaGame::Configs::PizzaKind kind);

}  // namespace Content::PizzaConfigs
