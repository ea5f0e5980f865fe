/*
 * Switches collected selectables off and on again when the application loses focus. The list is a
 * snapshot, so FindButtonsInChildren must run beforehand, and again once the hierarchy changes.
 */
#include "Runtime/Utils/SelectableResetter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Utils {

void SelectableResetter::FindButtonsInChildren() {
    _selectables.clear();
    for (engine::Transform* child : transform()->children()) Collect(*child->gameObject());
}

// Recurses before appending the object's own selectables, so descendants precede their ancestors
// in the list.
void SelectableResetter::Collect(engine::GameObject& object) {
    std::vector<engine::Ref<engine::Selectable>> own;
    for (engine::Selectable* selectable : object.GetComponents<engine::Selectable>()) own.emplace_back(selectable);
    for (engine::Transform* child : object.transform()->children()) Collect(*child->gameObject());
    _selectables.insert(_selectables.end(), own.begin(), own.end());
}

void SelectableResetter::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    for (std::size_t i = 0; i < _selectables.size(); ++i) {
        engine::Selectable* selectable = _selectables[i].get();
        // Inactive ones are passed over, or the SetActive(true) below would show objects that were
        // hidden on purpose.
        if (!selectable || !selectable->isActiveAndEnabled()) continue;
        selectable->gameObject()->SetActive(false);
        selectable->gameObject()->SetActive(true);
    }
}

}  // namespace PizzaGame::Utils
