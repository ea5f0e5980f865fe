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
    return SceneRuntime::Get().NewGameObject(std::move(name), parent, makeTransform ? makeTransform() : nullptr);
}

GameObject* GameObject::Find(const std::string& name) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            GameObject* found = nullptr;
            root->Walk(false, [&](const GameObject& go) {
                if (go.name == name) found = const_cast<GameObject*>(&go);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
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
