#pragma once
// Template bodies of ComponentPool.
#include <type_traits>

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

namespace TapZone {

template <class TTemplate, class TOut>
engine::Ref<TOut> ComponentPool<TTemplate, TOut>::Get() {
    if (!_template) throw engine::ArgumentNullException("The pool has no template of its own");
    return GetBehaviour(_template);
}

template <class TTemplate, class TOut>
engine::Ref<TOut> ComponentPool<TTemplate, TOut>::Get(const engine::Prefab& componentTemplate) {
    return GetBehaviour(componentTemplate);
}

template <class TTemplate, class TOut>
void ComponentPool<TTemplate, TOut>::Return(const engine::Ref<TOut>& component, bool disableAfterReturning) {
    TOut* alive = component.get();
    if (!alive) return;
    _behaviours[alive->gameObject()->name].push_back(component);
    if (disableAfterReturning) alive->gameObject()->SetActive(false);
}

template <class TTemplate, class TOut>
int ComponentPool<TTemplate, TOut>::IdleCount(const std::string& name) const {
    auto queue = _behaviours.find(name);
    return queue == _behaviours.end() ? 0 : static_cast<int>(queue->second.size());
}

template <class TTemplate, class TOut>
engine::Ref<TOut> ComponentPool<TTemplate, TOut>::GetBehaviour(const engine::Prefab& componentTemplate) {
    auto queue = _behaviours.find(componentTemplate.name());
    if (queue != _behaviours.end()) {
        while (!queue->second.empty()) {
            engine::Ref<TOut> idle = queue->second.front();
            queue->second.pop_front();
            if (!idle) continue;
            idle->gameObject()->SetActive(true);
            return idle;
        }
    }
    return Create(componentTemplate);
}

template <class TTemplate, class TOut>
engine::Ref<TOut> ComponentPool<TTemplate, TOut>::Create(const engine::Prefab& componentTemplate) {
    engine::GameObject* copy = engine::Instantiate(componentTemplate, nullptr);
    copy->name = componentTemplate.name();
    TTemplate* component = copy->GetComponent<TTemplate>();
    if constexpr (std::is_same_v<TTemplate, TOut>) {
        return engine::Ref<TOut>(component);
    } else {
        return engine::Ref<TOut>(component ? component->gameObject()->template GetComponent<TOut>() : nullptr);
    }
}

}  // namespace TapZone
