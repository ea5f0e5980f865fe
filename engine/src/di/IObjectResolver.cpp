#include "engine/di/IObjectResolver.h"

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {

// Every component of the object and its children, depth first, object first.
void Collect(GameObject& gameObject, std::vector<Ref<Component>>& found) {
    for (const auto& component : gameObject.components()) found.emplace_back(component.get());
    for (Transform* child : gameObject.transform()->children()) Collect(*child->gameObject(), found);
}

// One Instantiate through a resolver. The instantiation hook sees every root built
// while the call runs: templates that a template instantiates while it is built,
// then the copy itself, then whatever its components instantiate while they wake.
// Only the innermost session injects, and each component once, so a nested
// Instantiate through a resolver injects its own copy with its own resolver.
struct InjectionSession {
    IObjectResolver* resolver;
    std::unordered_set<int> injected;
};
thread_local std::vector<InjectionSession*> sessions;

GameObject* InstantiateInjected(IObjectResolver& resolver, const std::function<GameObject*()>& instantiate) {
    if (resolver.IsDisposed()) throw ObjectDisposedException("ObjectResolver");
    InjectionSession session{&resolver, {}};
    InstantiateHooks::Hook hook = [&session](GameObject& root) {
        if (sessions.empty() || sessions.back() != &session) return;
        std::vector<Ref<Component>> components;
        Collect(root, components);
        for (const Ref<Component>& component : components) {
            Component* alive = component.get();
            if (alive && session.injected.insert(alive->GetInstanceID()).second) session.resolver->Inject(alive);
        }
    };
    sessions.push_back(&session);
    GameObject* copy = nullptr;
    try {
        InstantiateHooks::WithHook(hook, [&] { copy = instantiate(); });
    } catch (...) {
        sessions.pop_back();
        throw;
    }
    sessions.pop_back();
    return copy;
}

}  // namespace

void IObjectResolver::Inject(IInjectable& target) {
    target.Inject(*this);
}

void IObjectResolver::Inject(Component* component) {
    if (auto* injectable = dynamic_cast<IInjectable*>(component)) injectable->Inject(*this);
}

void IObjectResolver::InjectGameObject(GameObject* gameObject) {
    if (!gameObject) return;
    // Collected first: an Inject may add or destroy components.
    std::vector<Ref<Component>> components;
    Collect(*gameObject, components);
    for (const Ref<Component>& component : components)
        if (Component* alive = component.get()) Inject(alive);
}

GameObject* IObjectResolver::Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    return InstantiateInjected(*this, [&] { return engine::Instantiate(prefab, parent, worldPositionStays); });
}

GameObject* IObjectResolver::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                         Transform* parent) {
    return InstantiateInjected(*this, [&] { return engine::Instantiate(prefab, position, rotation, parent); });
}

}  // namespace engine
