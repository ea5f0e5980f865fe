#pragma once
// The menu scene's skip button: every stage replaces its click listeners with its
// own action that finishes the stage's task at once. The menu shows it with the
// gameplay scene and hides it in the menu.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace PizzaGame::Views {

class SkipButton : public engine::MonoBehaviour {
public:
    // Activates or deactivates the skip button's own object.
    void SetActive(bool state) { gameObject()->SetActive(state); }

    // Scene data.
    engine::Ref<engine::Button> Value;  // the clickable button
};

}  // namespace PizzaGame::Views

ENGINE_TYPE(PizzaGame::Views::SkipButton, "PizzaGame.Views", "SkipButton");
