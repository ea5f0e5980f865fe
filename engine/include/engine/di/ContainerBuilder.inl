#pragma once
// Template bodies of ContainerBuilder.h.
#include "engine/core/Exceptions.h"

namespace engine {

template <class T>
RegistrationBuilder<T> ContainerBuilder::Register(Lifetime lifetime) {
    static_assert(!std::is_base_of_v<Component, T>,
                  "components live on game objects: use RegisterComponent or RegisterComponentInNewPrefab");
    static_assert(!std::is_abstract_v<T>, "register the concrete type and expose its interfaces with As");
    auto registration = Add(detail::RegistrationKind::Constructed, lifetime, typeid(T), detail::CastsOf<T>(),
                            &detail::CastTo<T, T>);
    registration->create = &detail::CreateConstructed<T>;
    return RegistrationBuilder<T>(registration);
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::Register(std::function<std::shared_ptr<T>(IObjectResolver&)> factory,
                                                  Lifetime lifetime) {
    static_assert(!std::is_base_of_v<Component, T>, "components live on game objects: use RegisterComponent");
    if (!factory) throw ArgumentNullException("factory");
    auto registration =
        Add(detail::RegistrationKind::Factory, lifetime, typeid(T), detail::CastsOf<T>(), &detail::CastTo<T, T>);
    registration->create = [factory = std::move(factory)](IObjectResolver& resolver, const detail::Registration&) {
        std::shared_ptr<T> object = factory(resolver);
        if (!object) detail::ThrowNullFromFactory(typeid(T));
        return detail::WrapService(std::move(object));
    };
    return RegistrationBuilder<T>(registration);
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterInstance(std::shared_ptr<T> instance) {
    if (!instance) throw ArgumentNullException("instance");
    auto registration = Add(detail::RegistrationKind::Instance, Lifetime::Singleton, typeid(T), detail::CastsOf<T>(),
                            &detail::CastTo<T, T>);
    registration->instance = detail::WrapService(std::move(instance));
    return RegistrationBuilder<T>(registration);
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterInstance(T* sceneObject) {
    static_assert(std::is_base_of_v<Object, T>, "register a service instance as a std::shared_ptr");
    if (!sceneObject) throw ArgumentNullException("instance");
    auto registration = Add(detail::RegistrationKind::Instance, Lifetime::Singleton, typeid(T), detail::CastsOf<T>(),
                            &detail::CastTo<T, T>);
    registration->instance = detail::WrapSceneObject(sceneObject);
    return RegistrationBuilder<T>(registration);
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterComponent(T* component) {
    static_assert(std::is_base_of_v<Component, T>, "RegisterComponent takes a scene component");
    if (!component) throw ArgumentNullException("component");
    auto registration = Add(detail::RegistrationKind::Component, Lifetime::Singleton, typeid(T), detail::CastsOf<T>(),
                            &detail::CastTo<T, T>);
    registration->instance = detail::WrapSceneObject(component);
    return RegistrationBuilder<T>(registration);
}

template <class T>
ComponentRegistrationBuilder<T> ContainerBuilder::RegisterComponentInNewPrefab(const Prefab& prefab, Lifetime lifetime) {
    static_assert(std::is_base_of_v<Component, T>, "RegisterComponentInNewPrefab resolves a component of the copy");
    if (!prefab) throw ArgumentNullException("prefab");
    auto registration = Add(detail::RegistrationKind::PrefabComponent, lifetime, typeid(T), detail::CastsOf<T>(),
                            &detail::CastTo<T, T>);
    registration->prefab = prefab;
    registration->create = &detail::CreatePrefabComponent<T>;
    return ComponentRegistrationBuilder<T>(registration);
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterEntryPoint(Lifetime lifetime) {
    static_assert(std::is_base_of_v<IInitializable, T> || std::is_base_of_v<IPostInitializable, T> ||
                      std::is_base_of_v<IStartable, T> || std::is_base_of_v<IAsyncStartable, T> ||
                      std::is_base_of_v<ITickable, T> || std::is_base_of_v<ILateTickable, T>,
                  "an entry point implements at least one entry-point interface");
    static_assert(!std::is_base_of_v<Component, T>, "a component entry point is registered with RegisterComponent");
    auto registration = Add(detail::RegistrationKind::Constructed, lifetime, typeid(T), detail::CastsOf<T>(),
                            &detail::CastTo<T, T>);
    registration->create = &detail::CreateConstructed<T>;
    registration->explicitExposure = true;
    detail::ExposeContainerInterfaces<T>(*registration);
    return RegistrationBuilder<T>(registration);
}

}  // namespace engine
