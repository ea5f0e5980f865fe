#pragma once
// The menu's list of pizzas, an authored asset: index i of GameplayConfigs is
// icon i of the menu, and "next pizza" walks this list, wrapping to the first.
#include <vector>

#include "Runtime/Configs/PizzaGameConfig.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Menu {

class MenuPizzaConfig : public engine::Object {
public:
    std::vector<engine::Ref<Configs::PizzaGameConfig>> GameplayConfigs;  // in menu order
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::MenuPizzaConfig, "PizzaGame.Menu", "MenuPizzaConfig");
