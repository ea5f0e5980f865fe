#pragma once
// Small operations on a stage's lists of views (entries may be null once their
// scene is gone).
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace PizzaGame::Utils::ViewLists {

// Every draggable view's collider on or off, and its permission to be dragged alike.
template <class T>
void SetDraggable(const std::vector<engine::Ref<T>>& views, bool state) {
    for (const auto& view : views) {
        if (!view) continue;
        view->SetActiveCollider(state);
        view->CanBeDragged = state;
    }
}

// The first view whose Id is `id` (compared exactly); null when there is none.
template <class T>
T* FirstWithId(const std::vector<engine::Ref<T>>& views, const std::string& id) {
    for (const auto& view : views)
        if (view && view->Id == id) return view.get();
    return nullptr;
}

}  // namespace PizzaGame::Utils::ViewLists
