/*
 * Covers creating, finding and walking game objects, while changes to the hierarchy's state go
 * through SceneRuntime, which owns the objects. The walks are depth first, parent before children,
 * and stop as soon as the visitor returns false. Being active depends on the whole chain of
 * parents, so it is computed on demand and not stored.
 */
#include "engine/scene/GameObject.h"

#include "SceneRuntime.h"

namespace engine {

GameObject::GameObject(std::string objectName) { name = std::move(objectName); }

GameObject::~GameObject() = default;

const GameObject* GameObject::parentObject() const {
    const Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

int GameObject::childObjectCount() const { return transform_->childCount(); }

const GameObject* GameObject::childObject(int index) const {
    return transform_->children()[static_cast<std::size_t>(index)]->gameObject();
}

GameObject* GameObject::Create(std::string name) { return SceneRuntime::Get().NewGameObject(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return SceneRuntime::Get().NewGameObject(std::move(name), parent);
}

GameObject* GameObject::Create(std::string name, Transform* parent, const TransformFactory& makeTransform) {
    // Without a factory the runtime receives null and makes a plain Transform.
    return SceneRuntime::Get().NewGameObject(std::move(name), parent, makeTransform ? makeTransform() : nullptr);
}

GameObject* GameObject::Find(const std::string& name) {
    const GameObject* found = nullptr;
    // Only active objects are visited, so an inactive one is not found even when its name matches.
    // Returning false at the first match ends the walk.
    WalkLoaded(false, [&](const GameObject& go) {
        if (go.name == name) found = &go;
        return found == nullptr;
    });
    return const_cast<GameObject*>(found);
}

// An object reached from an active parent is active when its own flag is set, so
// the walk checks the whole chain only once, at its start.
namespace {
// False means the visitor asked to stop, and every level passes it up so that no sibling is
// visited afterwards.
bool WalkActive(const GameObject& go, bool includeInactive, bool (*visitor)(void*, const GameObject&), void* visit) {
    if (!visitor(visit, go)) return false;
    for (const Transform* child : go.transform()->children()) {
        const GameObject& childObject = *child->gameObject();
        if (!includeInactive && !childObject.activeSelf()) continue;
        if (!WalkActive(childObject, includeInactive, visitor, visit)) return false;
    }
    return true;
}
}  // namespace

bool GameObject::WalkTree(bool includeInactive, Visitor visitor, void* visit) const {
    // Skipping an inactive object is not a stop request, hence true.
    if (!includeInactive && !activeInHierarchy()) return true;
    return WalkActive(*this, includeInactive, visitor, visit);
}

void GameObject::WalkScenes(bool includeInactive, Visitor visitor, void* visit) {
    // A root has no parent, so its own flag alone tells whether it is active.
    for (const auto& scene : SceneRuntime::Get().scenes)
        for (const GameObject* root : scene->roots)
            if ((includeInactive || root->activeSelf_) && !WalkActive(*root, includeInactive, visitor, visit)) return;
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) { SceneRuntime::Get().SetActive(*this, active); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    SceneRuntime::Get().Attach(*this, std::move(component));
}

}  // namespace engine
