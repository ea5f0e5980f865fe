#pragma once
// Announces the first time the menu is shown. One instance per services scope;
// the services manager raises MenuLoadedFirstTime once per run, right before the
// first MenuModel::MenuLoaded, and the rating wiring listens to it. Raising it
// with no listener does nothing.
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Menu {

class MenuLoadEventModel {
public:
    engine::Event<> MenuLoadedFirstTime;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::MenuLoadEventModel, "PizzaGame.Menu", "MenuLoadEventModel");
