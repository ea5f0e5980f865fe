#pragma once
// Templates of scene objects. A Prefab is a named builder that fills a fresh root
// object with components and children; every instantiation runs it again, so each
// copy is new and independent. Building is deferred-wake: the whole hierarchy is
// created first, then woken depth first (as a scene load does). Copies are named
// "<name>(Clone)".
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct PrefabData {
    std::string name;
    std::function<void(GameObject& root)> build;
    TransformFactory makeTransform;  // the root's transform; empty: a plain Transform
};

class Prefab {
public:
    Prefab() = default;
    // `makeTransform` makes the root's transform (MakeTransform<RectTransform>() for
    // a UI template); empty: a plain Transform.
    Prefab(std::string name, std::function<void(GameObject& root)> build, TransformFactory makeTransform = {})
        : data_(std::make_shared<PrefabData>(
              PrefabData{std::move(name), std::move(build), std::move(makeTransform)})) {}

    const std::string& name() const;
    explicit operator bool() const { return data_ != nullptr; }
    const std::shared_ptr<const PrefabData>& data() const { return data_; }

    friend bool operator==(const Prefab& a, const Prefab& b) { return a.data_ == b.data_; }

private:
    std::shared_ptr<const PrefabData> data_;
};

// Instantiates under `parent` keeping the template's local values
// (worldPositionStays = false), or keeping the world values when asked.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Clones a live object: through its template when it came from one (the copy takes
// the original's local position, rotation, scale and name), otherwise
// NotSupportedException.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);

// The copy's first component of type T, or null.
template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false) {
    return Instantiate(prefab, parent, worldPositionStays)->template GetComponent<T>();
}
template <class T>
T* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return Instantiate(prefab, position, rotation, parent)->template GetComponent<T>();
}

// Runs a hook on every object a template built, after the build and before the
// wake (the container's injection uses it so that Awake sees injected fields).
class InstantiateHooks {
public:
    using Hook = std::function<void(GameObject& root)>;
    // Installs a hook for the instantiations made inside `body` on this thread.
    static void WithHook(const Hook& hook, const std::function<void()>& body);
};

}  // namespace engine
