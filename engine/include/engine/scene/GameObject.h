#pragma once
// A node of a scene: a name, an active flag, a layer and a tag, its Transform and
// its components in the order they were added.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

class Prefab;

// Makes the transform of a new game object; empty means a plain Transform. UI
// objects are made with a RectTransform (engine/ui).
using TransformFactory = std::function<std::unique_ptr<Transform>()>;
template <class T> TransformFactory MakeTransform() {
    static_assert(std::is_base_of_v<Transform, T>, "a game object's transform derives from Transform");
    return [] { return std::make_unique<T>(); };
}

class GameObject final : public Object {
public:
    // A new root object in the scene being built, or else the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // A new object under `parent` (null: a root), at the parent's origin.
    static GameObject* Create(std::string name, Transform* parent);
    // The same, with a transform of type T (GameObject::Create<RectTransform>(...)).
    template <class T> static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, MakeTransform<T>());
    }
    static GameObject* Create(std::string name, Transform* parent, const TransformFactory& makeTransform);
    // The first active object with this name in the loaded scenes.
    static GameObject* Find(const std::string& name);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activation changes run OnEnable/OnDisable (and a first Awake) through the
    // hierarchy, depth first.
    void SetActive(bool active);

    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(const std::string& other) const { return tag == other; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // Lookups find derived types; the object itself comes first, then its children
    // depth first in sibling order.
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (T* t = As<T>(*c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // GetComponents onto the end of `found`.
    template <class T> void AppendComponents(std::vector<T*>& found) const {
        for (auto& c : components_)
            if (T* t = As<T>(*c)) found.push_back(t);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](const GameObject& go) {
            go.AppendComponents(found);
            return true;
        });
        return found;
    }
    // This object, then its ancestors.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parentObject())
            if (T* found = go->GetComponent<T>()) return found;
        return nullptr;
    }

    // Visits this object and its descendants depth first while `visit` returns true;
    // false when a visit stopped the walk. The visit must not change the hierarchy.
    template <class F> bool Walk(bool includeInactive, F&& visit) const {
        return WalkTree(includeInactive, &CallVisitor<std::remove_reference_t<F>>, VisitorAddress(visit));
    }
    // The same over every loaded object: scenes in load order, roots in order.
    template <class F> static void WalkLoaded(bool includeInactive, F&& visit) {
        WalkScenes(includeInactive, &CallVisitor<std::remove_reference_t<F>>, VisitorAddress(visit));
    }

    // `component` as a T, or null. The cast of each concrete component type to T
    // is found once (a dynamic_cast) and kept as a pointer offset by type slot.
    template <class T> static T* As(const Component& component) {
        auto* c = const_cast<Component*>(&component);
        if constexpr (std::is_base_of_v<T, Component>) {
            return c;
        } else {
            constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotT = PTRDIFF_MAX;
            if (c->typeSlot_ < 0) return dynamic_cast<T*>(c);
            thread_local std::vector<std::ptrdiff_t> offsets;
            const auto slot = static_cast<std::size_t>(c->typeSlot_);
            if (slot >= offsets.size()) offsets.resize(slot + 1, kUnknown);
            std::ptrdiff_t& offset = offsets[slot];
            if (offset == kUnknown) {
                T* t = dynamic_cast<T*>(c);
                offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotT;
            }
            return offset == kNotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
        }
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The template this object was built from, if any (used when cloning).
    const std::shared_ptr<const struct PrefabData>& sourcePrefab() const { return sourcePrefab_; }

private:
    friend class SceneRuntime;
    friend class Transform;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    // The hierarchy without Transform's definition, which includes this header
    // (the lookups below must compile wherever Component.h is included).
    const GameObject* parentObject() const;
    int childObjectCount() const;
    const GameObject* childObject(int index) const;
    // The walks without the visitor's type (their bodies need Transform's).
    using Visitor = bool (*)(void* visit, const GameObject& go);
    template <class F> static bool CallVisitor(void* visit, const GameObject& go) { return (*static_cast<F*>(visit))(go); }
    template <class F> static void* VisitorAddress(F& visit) { return const_cast<void*>(static_cast<const void*>(&visit)); }
    bool WalkTree(bool includeInactive, Visitor visitor, void* visit) const;
    static void WalkScenes(bool includeInactive, Visitor visitor, void* visit);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool dying_ = false;
    int sceneHandle_ = 0;
    std::shared_ptr<const PrefabData> sourcePrefab_;
};

// The lookup templates that Object and Component declare; those headers include
// this one, so the bodies are seen wherever the declarations are.
template <class T> T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    GameObject::WalkLoaded(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}
template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    GameObject::WalkLoaded(includeInactive, [&](const GameObject& go) {
        go.AppendComponents(found);
        return true;
    });
    return found;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
