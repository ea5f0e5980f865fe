#pragma once
// The menu scene's back button. Nothing shows it: the stage manager hides it when
// a game starts and binds its click to the return to the previous stage, and the
// menu's home action hides it again; whether it shows in the menu before the
// first game is scene data.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Views {

class BackButton : public engine::MonoBehaviour {
public:
    // Activates or deactivates the root as a whole.
    void SetActive(bool state) { _root->SetActive(state); }

    // Scene data.
    engine::Ref<engine::Button> Button;     // the clickable button
    engine::Ref<engine::GameObject> _root;  // shown or hidden as a whole
};

}  // namespace Views

ENGINE_TYPE(Views::BackButton, "Views", "BackButton");
