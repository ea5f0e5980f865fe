#pragma once
// A pool of components made from templates, keyed by object name: a component
// handed out is the copy of a template, named after the template so that it
// returns to that template's queue. Idle components wait in first-in-first-out
// queues and are handed out again oldest first. The pool never destroys anything
// and has no size limit; components destroyed meanwhile (with their scene) are
// passed over.
//
// TTemplate is the component the template's root holds; TOut the component handed
// out (the copy's own TTemplate when the two are the same).
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace TapZone {

template <class TTemplate, class TOut = TTemplate>
class ComponentPool {
public:
    ComponentPool() = default;
    explicit ComponentPool(engine::Prefab componentTemplate) : _template(std::move(componentTemplate)) {}

    // From the pool's own template (ArgumentNullException for a pool made without one).
    engine::Ref<TOut> Get();
    engine::Ref<TOut> Get(const engine::Prefab& componentTemplate);
    // Queues the component under its object's name; deactivates its object only
    // when asked. A component that no longer exists is ignored.
    void Return(const engine::Ref<TOut>& component, bool disableAfterReturning);

    // Idle components queued under a name.
    int IdleCount(const std::string& name) const;

private:
    engine::Ref<TOut> GetBehaviour(const engine::Prefab& componentTemplate);
    engine::Ref<TOut> Create(const engine::Prefab& componentTemplate);

    std::unordered_map<std::string, std::deque<engine::Ref<TOut>>> _behaviours;
    engine::Prefab _template;
};

}  // namespace TapZone

#include "tapzone/Runtime/ComponentPool.inl"
