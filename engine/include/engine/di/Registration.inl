#pragma once
// Template bodies of Registration.h.
#include <tuple>

namespace engine {
namespace detail {

template <class T>
ContainerCasts CastsOf() {
    ContainerCasts casts;
    if constexpr (std::is_base_of_v<IInitializable, T>) casts.initializable = &CastTo<T, IInitializable>;
    if constexpr (std::is_base_of_v<IPostInitializable, T>) casts.postInitializable = &CastTo<T, IPostInitializable>;
    if constexpr (std::is_base_of_v<IStartable, T>) casts.startable = &CastTo<T, IStartable>;
    if constexpr (std::is_base_of_v<IAsyncStartable, T>) casts.asyncStartable = &CastTo<T, IAsyncStartable>;
    if constexpr (std::is_base_of_v<ITickable, T>) casts.tickable = &CastTo<T, ITickable>;
    if constexpr (std::is_base_of_v<ILateTickable, T>) casts.lateTickable = &CastTo<T, ILateTickable>;
    if constexpr (std::is_base_of_v<IDisposable, T>) casts.disposable = &CastTo<T, IDisposable>;
    if constexpr (std::is_base_of_v<Component, T>) casts.component = &CastTo<T, Component>;
    return casts;
}

template <class T>
Instance WrapService(std::shared_ptr<T> object) {
    Instance instance;
    instance.pointer = static_cast<void*>(object.get());
    if constexpr (std::is_base_of_v<Object, T>) {
        if (object) instance.life = static_cast<const Object*>(object.get())->Life();
    }
    instance.owner = std::move(object);
    return instance;
}

template <class T>
Instance WrapSceneObject(T* object) {
    Instance instance;
    instance.pointer = static_cast<void*>(object);
    instance.life = static_cast<const Object*>(object)->Life();
    return instance;
}

// One constructor argument: a parameter of exactly that type, else a resolved one.
template <class T, class Arg>
Arg Argument(IObjectResolver& resolver, const Registration& registration) {
    if (const std::any* given = registration.FindParameter(std::type_index(typeid(Arg))))
        return std::any_cast<Arg>(*given);
    using Target = typename ArgumentTarget<Arg>::type;
    if constexpr (std::is_void_v<Target>) {
        ThrowMissingParameter(std::type_index(typeid(T)), std::type_index(typeid(Arg)));
    } else {
        static_assert(std::is_same_v<Resolved<Target>, Arg>,
                      "a dependency on a scene object is a Ref<X>, on a service a std::shared_ptr<X>");
        return resolver.template Resolve<Target>();
    }
}

template <class T, class... Args>
std::shared_ptr<T> ConstructWith(IObjectResolver& resolver, const Registration& registration, TypeList<Args...>) {
    // A braced list evaluates left to right, so dependencies are made in the order listed.
    std::tuple<std::remove_cvref_t<Args>...> arguments{Argument<T, std::remove_cvref_t<Args>>(resolver, registration)...};
    return std::apply(
        [](auto&... argument) { return std::make_shared<T>(std::move(argument)...); }, arguments);
}

template <class T>
Instance CreateConstructed(IObjectResolver& resolver, const Registration& registration) {
    std::shared_ptr<T> object;
    if constexpr (HasDependencies<T>) {
        object = ConstructWith<T>(resolver, registration, typename T::Dependencies{});
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "the container needs a default constructor or a Dependencies list");
        object = std::make_shared<T>();
    }
    if constexpr (std::is_base_of_v<IInjectable, T>) static_cast<IInjectable&>(*object).Inject(resolver);
    return WrapService(std::move(object));
}

template <class T>
Instance CreatePrefabComponent(IObjectResolver& resolver, const Registration& registration) {
    GameObject* copy = InstantiateForRegistration(registration, resolver);
    T* component = copy->GetComponent<T>();
    if (!component) ThrowPrefabWithoutComponent(copy, registration.prefab, std::type_index(typeid(T)));
    return WrapSceneObject(component);
}

template <class T, class List>
struct ExposeList;
template <class T, class... I>
struct ExposeList<T, TypeList<I...>> {
    static void To(Registration& registration) {
        static_assert((std::is_base_of_v<I, T> && ...), "T::Interfaces lists a type T does not derive from");
        (registration.Expose(std::type_index(typeid(I)), &CastTo<T, I>), ...);
    }
};

template <class T>
void ExposeContainerInterfaces(Registration& registration) {
    if constexpr (std::is_base_of_v<IInitializable, T>) registration.Expose(typeid(IInitializable), &CastTo<T, IInitializable>);
    if constexpr (std::is_base_of_v<IPostInitializable, T>)
        registration.Expose(typeid(IPostInitializable), &CastTo<T, IPostInitializable>);
    if constexpr (std::is_base_of_v<IStartable, T>) registration.Expose(typeid(IStartable), &CastTo<T, IStartable>);
    if constexpr (std::is_base_of_v<IAsyncStartable, T>)
        registration.Expose(typeid(IAsyncStartable), &CastTo<T, IAsyncStartable>);
    if constexpr (std::is_base_of_v<ITickable, T>) registration.Expose(typeid(ITickable), &CastTo<T, ITickable>);
    if constexpr (std::is_base_of_v<ILateTickable, T>) registration.Expose(typeid(ILateTickable), &CastTo<T, ILateTickable>);
    if constexpr (std::is_base_of_v<IDisposable, T>) registration.Expose(typeid(IDisposable), &CastTo<T, IDisposable>);
}

}  // namespace detail

template <class T, class Self>
template <class... I>
Self& RegistrationBuilderBase<T, Self>::As() {
    static_assert(((std::is_base_of_v<I, T> || std::is_same_v<I, T>) && ...),
                  "a registration can be exposed only as its own type or a base of it");
    detail::Registration& registration = Open();
    registration.explicitExposure = true;
    (registration.Expose(std::type_index(typeid(I)), &detail::CastTo<T, I>), ...);
    return self();
}

template <class T, class Self>
Self& RegistrationBuilderBase<T, Self>::AsSelf() {
    return As<T>();
}

template <class T, class Self>
Self& RegistrationBuilderBase<T, Self>::AsImplementedInterfaces() {
    detail::Registration& registration = Open();
    registration.explicitExposure = true;
    detail::ExposeContainerInterfaces<T>(registration);
    if constexpr (detail::HasInterfaces<T>) detail::ExposeList<T, typename T::Interfaces>::To(registration);
    return self();
}

template <class T, class Self>
template <class P, class V>
Self& RegistrationBuilderBase<T, Self>::WithParameter(V&& value) {
    using Parameter = std::conditional_t<std::is_void_v<P>, std::decay_t<V>, P>;
    static_assert(detail::DependsOn<T, Parameter>(), "T::Dependencies has no argument of this parameter's type");
    detail::Registration& registration = Open();
    detail::ThrowIfNoParameterSlot(registration);
    std::any stored = Parameter(std::forward<V>(value));
    for (auto& [type, existing] : registration.parameters) {
        if (type == std::type_index(typeid(Parameter))) {
            existing = std::move(stored);
            return self();
        }
    }
    registration.parameters.emplace_back(std::type_index(typeid(Parameter)), std::move(stored));
    return self();
}

template <class T>
ComponentRegistrationBuilder<T>& ComponentRegistrationBuilder<T>::UnderTransform(Transform* parent) {
    detail::Registration& registration = this->Open();
    registration.parent = Ref<Transform>(parent);
    registration.hasParent = parent != nullptr;
    return *this;
}

}  // namespace engine
