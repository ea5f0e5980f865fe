#pragma once
// Helpers for the layout system, private to engine/src/ui.
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine::ui_detail {

// The components of `go` that are T and active and enabled, in component order.
// On an active object a component is live when it is not a disabled behaviour
// (ExecuteEvents::ShouldSendToComponent without climbing to the root again).
inline bool LiveOnActiveObject(const Component& c) {
    const auto* behaviour = GameObject::As<const Behaviour>(c);
    return !behaviour || behaviour->enabled();
}

template <class T>
std::vector<T*> ActiveComponents(const GameObject& go) {
    std::vector<T*> found;
    if (!go.activeInHierarchy()) return found;
    for (auto& c : go.components())
        if (T* t = GameObject::As<T>(*c); t && LiveOnActiveObject(*c)) found.push_back(t);
    return found;
}

template <class T>
bool HasActive(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (auto& c : go.components())
        if (GameObject::As<T>(*c) && LiveOnActiveObject(*c)) return true;
    return false;
}

}  // namespace engine::ui_detail
