#pragma once
// The parental-zone overlay: the entry to the parents' area, shown only while the
// menu is shown. The services manager creates it once, in the menu scene, from
// the template that the services scope registers, and hides and shows it with
// the gameplay scene.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Menu {

class ParentZoneView : public engine::MonoBehaviour {
public:
    // Activates or deactivates the overlay's root; nothing once the root is gone.
    void SetActive(bool state);

    // Scene data: the overlay's root object.
    engine::Ref<engine::GameObject> _root;
};

// The overlay's template as the services scope registers it: a template whose
// root object carries a ParentZoneView.
struct ParentZoneTemplate {
    engine::Prefab Value;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::ParentZoneView, "PizzaGame.Menu", "ParentZoneView");
ENGINE_TYPE(PizzaGame::Menu::ParentZoneTemplate, "PizzaGame.Menu", "ParentZoneTemplate");
