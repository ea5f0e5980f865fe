#pragma once
// Collects registrations and builds a container from them.
//
//   ContainerBuilder builder;
//   builder.Register<GameModel>(Lifetime::Singleton);
//   builder.Register<ItemDragController>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
//   builder.RegisterInstance(visualConfig);
//   builder.RegisterEntryPoint<StageManager>();
//   std::shared_ptr<IObjectResolver> container = builder.Build();
//
// Build, in this order: registered components are injected (registration order),
// build callbacks run (registration order), entry points are created (registration
// order), then every IInitializable is initialized and every IPostInitializable
// post-initialized; a container made by Build then starts at once (IStartable,
// IAsyncStartable, then it ticks every frame). LifetimeScope builds through the
// same path but starts its container in the scope's Start. When a build step
// raises, the half-built container is disposed and the error passes on.
//
// Services are made on first request, except entry points, which are made in the
// build. What Build returns owns the container: keep it and Dispose it (dropping
// the last handle disposes it too).
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/Registration.h"

namespace engine {

class ContainerBuilder {
public:
    using BuildCallback = std::function<void(IObjectResolver& container)>;

    ContainerBuilder();
    // A builder for a child container, which resolves what `parent` resolves.
    explicit ContainerBuilder(const std::shared_ptr<IObjectResolver>& parent);
    ~ContainerBuilder();
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    // T made by the container from its constructor (see Dependencies.h).
    template <class T>
    RegistrationBuilder<T> Register(Lifetime lifetime);
    // T made by `factory`, called with the resolving container; it must not return
    // null. The container does not call IInjectable::Inject on what it returns.
    template <class T>
    RegistrationBuilder<T> Register(std::function<std::shared_ptr<T>(IObjectResolver&)> factory, Lifetime lifetime);
    // An object made elsewhere: resolved as is, never disposed by the container.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance);
    // A scene object (a component, a game object, an asset) made elsewhere, held by handle.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T* sceneObject);
    // An existing scene component, held by handle and injected at build.
    template <class T>
    RegistrationBuilder<T> RegisterComponent(T* component);
    // The first T of a copy of `prefab`, instantiated and injected by the container on
    // first request (per lifetime) and disposed by it when T is IDisposable. The copy
    // is a root of the active scene unless UnderTransform names a parent; the
    // container does not destroy it.
    template <class T>
    ComponentRegistrationBuilder<T> RegisterComponentInNewPrefab(const Prefab& prefab, Lifetime lifetime);
    // T exposed as every entry-point interface it implements (and IDisposable).
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint(Lifetime lifetime = Lifetime::Singleton);
    // Runs after registered components are injected, before the entry points are made.
    void RegisterBuildCallback(BuildCallback callback);

    // The builder is spent afterwards (a second Build raises InvalidOperationException).
    std::shared_ptr<IObjectResolver> Build();

private:
    friend class LifetimeScope;

    std::shared_ptr<detail::Container> BuildContainer(bool startNow);
    std::shared_ptr<detail::Registration> Add(detail::RegistrationKind kind, Lifetime lifetime, std::type_index type,
                                              detail::ContainerCasts casts, detail::Caster self);
    void ThrowIfBuilt() const;

    std::shared_ptr<detail::Container> parent_;
    std::vector<std::shared_ptr<detail::Registration>> registrations_;
    std::vector<BuildCallback> buildCallbacks_;
    bool built_ = false;
};

}  // namespace engine

#include "engine/di/ContainerBuilder.inl"
