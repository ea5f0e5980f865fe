#pragma once
// Helpers for the layout system, private to engine/src/ui.
#include <vector>

#include "engine/input/ExecuteEvents.h"
#include "engine/scene/GameObject.h"

namespace engine::ui_detail {

// The components of `go` that are T and active and enabled, in component order.
template <class T>
std::vector<T*> ActiveComponents(const GameObject& go) {
    std::vector<T*> found;
    if (!go.activeInHierarchy()) return found;
    for (auto& c : go.components())
        if (T* t = GameObject::As<T>(*c); t && ExecuteEvents::ShouldSendToComponent(*c)) found.push_back(t);
    return found;
}

template <class T>
bool HasActive(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (auto& c : go.components())
        if (GameObject::As<T>(*c) && ExecuteEvents::ShouldSendToComponent(*c)) return true;
    return false;
}

}  // namespace engine::ui_detail
