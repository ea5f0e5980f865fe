#pragma once
// One pizza's icon in the menu's list. Every PizzaGameConfig::MenuIcon template
// carries one; the menu controller makes a copy per pizza and listens to its button.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace PizzaGame::Menu {

class MenuPizzaIconView : public engine::MonoBehaviour {
public:
    // Scene data: the icon's button.
    engine::Ref<engine::Button> Button;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::MenuPizzaIconView, "PizzaGame.Menu", "MenuPizzaIconView");
