#pragma once
// Returns the interface buttons listed here to their normal look when the
// application loses focus (a button pressed as the focus went would otherwise
// stay in its pressed or highlighted look): each one that still exists and is
// active and enabled has its object switched off and on again at once. Regaining
// the focus does nothing.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace PizzaGame::Utils {

class SelectableResetter : public engine::MonoBehaviour {
public:
    // Refills the list from the children of this object (not the object itself):
    // for each child in order, the selectables of its descendants come first, then
    // its own.
    void FindButtonsInChildren();

    void OnApplicationFocus(bool hasFocus) override;

    // Scene data.
    std::vector<engine::Ref<engine::Selectable>> _selectables;

private:
    void Collect(engine::GameObject& object);
};

}  // namespace PizzaGame::Utils

ENGINE_TYPE(PizzaGame::Utils::SelectableResetter, "PizzaGame.Utils", "SelectableResetter");
