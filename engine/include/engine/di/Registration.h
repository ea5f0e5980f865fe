#pragma once
// One registration of a container and the handle that shapes it while the
// container is being configured:
//
//   builder.Register<HintsService>(Lifetime::Scoped).As<IHintsService>().AsSelf();
//   builder.Register<Pool>(Lifetime::Singleton).AsImplementedInterfaces().WithParameter(settings);
//   builder.RegisterComponentInNewPrefab<HintView>(hintTemplate, Lifetime::Scoped).UnderTransform(root);
//
// Exposure: a registration answers for the types it is exposed as. With no As...
// call it answers for its own type only; once As, AsSelf or AsImplementedInterfaces
// is called it answers for exactly the types those calls name. RegisterEntryPoint
// starts with the entry-point interfaces the type implements.
//
// Handles are cheap to copy; they refer to the registration inside the builder.
// Changing a registration after its container was built raises
// InvalidOperationException.
#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IInjectable.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace detail {

using Caster = void* (*)(void*);

template <class From, class To>
void* CastTo(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}

enum class RegistrationKind {
    Constructed,      // made by the container from the type's constructor
    Factory,          // made by a caller's function
    Instance,         // an object given from outside
    Component,        // a scene component given from outside, injected at build
    PrefabComponent,  // a component of a copy of a template, made by the container
};

// Casts from the registered type to the container's own interfaces; null where the
// type does not implement one.
struct ContainerCasts {
    Caster initializable = nullptr;
    Caster postInitializable = nullptr;
    Caster startable = nullptr;
    Caster asyncStartable = nullptr;
    Caster tickable = nullptr;
    Caster lateTickable = nullptr;
    Caster disposable = nullptr;
    Caster component = nullptr;
};

struct Exposure {
    std::type_index type;
    Caster cast;
};

struct Registration {
    using Create = std::function<Instance(IObjectResolver& resolver, const Registration& self)>;

    RegistrationKind kind = RegistrationKind::Constructed;
    Lifetime lifetime = Lifetime::Singleton;
    std::type_index type = typeid(void);  // the registered type
    std::vector<Exposure> exposures;       // in the order they were added
    bool explicitExposure = false;         // an As... call was made
    ContainerCasts casts;
    Caster self = nullptr;                 // identity cast, for the default exposure
    Create create;                         // Constructed, Factory, PrefabComponent
    Instance instance;                     // Instance, Component
    std::vector<std::pair<std::type_index, std::any>> parameters;
    Prefab prefab;
    Ref<Transform> parent;
    bool hasParent = false;
    bool sealed = false;                   // its container has been built

    void Expose(std::type_index exposed, Caster cast);
    bool Exposes(std::type_index exposed) const;
    // The cast to an exposed type, or null.
    Caster CastFor(std::type_index exposed) const;
    const std::any* FindParameter(std::type_index parameter) const;
    // InvalidOperationException once the container is built.
    void ThrowIfSealed() const;
};

template <class T>
ContainerCasts CastsOf();
template <class T>
Instance WrapService(std::shared_ptr<T> object);
template <class T>
Instance WrapSceneObject(T* object);
template <class T>
Instance CreateConstructed(IObjectResolver& resolver, const Registration& registration);
template <class T>
Instance CreatePrefabComponent(IObjectResolver& resolver, const Registration& registration);

[[noreturn]] void ThrowMissingParameter(std::type_index owner, std::type_index parameter);
[[noreturn]] void ThrowNullFromFactory(std::type_index type);
void ThrowIfNoParameterSlot(const Registration& registration);
GameObject* InstantiateForRegistration(const Registration& registration, IObjectResolver& resolver);
[[noreturn]] void ThrowPrefabWithoutComponent(GameObject* copy, const Prefab& prefab, std::type_index type);

}  // namespace detail

// The chainable calls shared by every kind of registration.
template <class T, class Self>
class RegistrationBuilderBase {
public:
    // Exposes the registration as each of I (T itself or bases of T).
    template <class... I>
    Self& As();
    Self& AsSelf();
    // Exposes the container's interfaces T implements (entry points, IDisposable)
    // and every type in T::Interfaces.
    Self& AsImplementedInterfaces();
    // A constructor argument of type P (by default the value's own type), used
    // instead of resolving; P must be in T::Dependencies. The last value of a type wins.
    template <class P = void, class V>
    Self& WithParameter(V&& value);

protected:
    explicit RegistrationBuilderBase(std::shared_ptr<detail::Registration> registration)
        : registration_(std::move(registration)) {}
    detail::Registration& Open() const {
        registration_->ThrowIfSealed();
        return *registration_;
    }
    Self& self() { return static_cast<Self&>(*this); }

    std::shared_ptr<detail::Registration> registration_;
};

template <class T>
class RegistrationBuilder final : public RegistrationBuilderBase<T, RegistrationBuilder<T>> {
public:
    explicit RegistrationBuilder(std::shared_ptr<detail::Registration> registration)
        : RegistrationBuilderBase<T, RegistrationBuilder<T>>(std::move(registration)) {}
};

// A component made from a template by the container.
template <class T>
class ComponentRegistrationBuilder final : public RegistrationBuilderBase<T, ComponentRegistrationBuilder<T>> {
public:
    explicit ComponentRegistrationBuilder(std::shared_ptr<detail::Registration> registration)
        : RegistrationBuilderBase<T, ComponentRegistrationBuilder<T>>(std::move(registration)) {}

    // The copy is made under `parent`, keeping the template's local position,
    // rotation and scale. A parent destroyed by then raises MissingReferenceException.
    ComponentRegistrationBuilder& UnderTransform(Transform* parent);
};

}  // namespace engine

#include "engine/di/Registration.inl"
