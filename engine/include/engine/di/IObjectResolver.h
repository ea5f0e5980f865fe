#pragma once
// Resolves what a container registered and injects objects the container did not
// make. Game code gets one through IInjectable::Inject, a Dependencies entry
// std::shared_ptr<IObjectResolver>, or LifetimeScope::Container().
//
// A resolver that a service resolves (Resolve<IObjectResolver>()) does not keep its
// container alive: it only reaches it while the container exists, so a service
// holding its resolver never keeps the container, and so itself, alive. Once the
// container is disposed or gone, resolving raises ObjectDisposedException and
// Dispose does nothing.
//
// Main thread only, like the scene.
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/di/Dependencies.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class IInjectable;
class Prefab;

namespace detail {

class Container;

// A resolved object with its type erased; `pointer` is already of the type that
// was asked for.
struct Instance {
    void* pointer = nullptr;
    std::shared_ptr<void> owner;       // keeps a service alive; null for scene objects
    std::shared_ptr<ObjectLife> life;  // liveness of a scene object; null for services

    bool IsSceneObject() const { return life != nullptr; }
    bool IsAlive() const { return life ? life->object != nullptr : pointer != nullptr; }
};

[[noreturn]] void ThrowSceneObjectAsService(std::type_index requested);

}  // namespace detail

class IObjectResolver {
public:
    virtual ~IObjectResolver() = default;

    // The last registration of T in this container, else in the nearest ancestor
    // that has one: a std::shared_ptr for a service, a Ref for a scene object (null
    // once that object is destroyed). Raises ContainerException naming T when
    // nothing registers it, ObjectDisposedException once the container is disposed.
    template <class T>
    Resolved<T> Resolve();

    // Fills an existing object through its IInjectable::Inject.
    void Inject(IInjectable& target);
    // Injects a component that is IInjectable; any other component is left alone.
    void Inject(Component* component);
    // Injects every component of the object and of its children, inactive ones too:
    // depth first, an object's components (in add order) before its children's.
    void InjectGameObject(GameObject* gameObject);

    // Instantiates a template and injects every component of the copy, depth first,
    // before the copy wakes (so Awake sees injected fields).
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // The copy's first component of type T, or null.
    template <class T>
    T* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false) {
        return Instantiate(prefab, parent, worldPositionStays)->template GetComponent<T>();
    }

    // Cancels the StartAsync token, then disposes every disposable this container
    // created, newest first, each once, and lets go of its services. Idempotent.
    // Called again from inside the disposal (a service disposing the resolver it
    // was given), it disposes the remaining services at once, in the same order.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;

private:
    friend class detail::Container;
    friend class ContainerBuilder;
    friend class LifetimeScope;

    virtual detail::Instance ResolveInstance(std::type_index type) = 0;
    // The container behind this resolver; null once it is gone.
    virtual std::shared_ptr<detail::Container> Core() = 0;
};

template <class T>
Resolved<T> IObjectResolver::Resolve() {
    static_assert(!std::is_reference_v<T> && !std::is_pointer_v<T> && !std::is_const_v<T>,
                  "resolve the plain type: Resolve<GameModel>(), not a pointer or reference");
    detail::Instance instance = ResolveInstance(std::type_index(typeid(T)));
    T* object = static_cast<T*>(instance.pointer);
    if constexpr (std::is_base_of_v<Object, T>) {
        if (!instance.IsAlive()) return Ref<T>();
        return Ref<T>(object);
    } else {
        if (!instance.owner) detail::ThrowSceneObjectAsService(std::type_index(typeid(T)));
        return std::shared_ptr<T>(instance.owner, object);
    }
}

}  // namespace engine
