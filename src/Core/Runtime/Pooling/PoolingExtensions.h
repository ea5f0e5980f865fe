#pragma once
// PoolingExtensions: puts a pool, its settings and its item factory into a
// container in one call. Every extension makes a fresh settings object with
// the defaults, passes it to the optional callback (during registration: a
// Parent or RandomIndexGetter is read once, right after it), registers what it
// says below, and returns the registration of the last thing it registered.
//
// "The pool registration": TPool as a singleton, made with its parameterless
// constructor and given, through Construct, the container's IFactory<T> and
// the settings object (which the pool reads live); exposed as TPool,
// IMemoryPool<T>, engine::IInitializable (the container initialises it once,
// at build) and engine::IDisposable, in that order. Factories are singletons.
//
//   PoolingExtensions::UsePoolWithFactory<HintsStepModel, HintsStepModel::Pool>(
//       builder, [](MemoryPoolSettings& settings) { settings.InitialSize = 10; });
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Runtime/Factories/ComponentMemoryPoolFactory.h"
#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Factories/ObjectFactory.h"
#include "Core/Runtime/Factories/RandomStaticTemplateFactory.h"
#include "Core/Runtime/Factories/StaticTemplateFactory.h"
#include "Core/Runtime/Pooling/ComponentMemoryPool.h"
#include "Core/Runtime/Pooling/ComponentMemoryPoolSettings.h"
#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "Core/Runtime/Pooling/MemoryPoolSettings.h"
#include "Core/Runtime/Pooling/RandomMemoryPoolSettings.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/Prefab.h"

namespace Core::Pooling::PoolingExtensions {

template <class Settings>
using Configure = std::function<void(Settings& settings)>;

namespace detail {

template <class Settings>
std::shared_ptr<Settings> MakeSettings(const Configure<Settings>& configure) {
    auto settings = std::make_shared<Settings>();
    if (configure) configure(*settings);
    return settings;
}

template <class T, class TPool>
engine::RegistrationBuilder<TPool> RegisterPool(engine::ContainerBuilder& builder,
                                                std::shared_ptr<MemoryPoolSettings> settings) {
    static_assert(std::is_base_of_v<IMemoryPool<T>, TPool>, "TPool is a pool of T");
    return builder
        .Register<TPool>(
            [settings](engine::IObjectResolver& resolver) {
                auto pool = std::make_shared<TPool>();
                pool->Construct(resolver.Resolve<Factories::IFactory<T>>(), settings);
                if constexpr (std::is_base_of_v<engine::IInjectable, TPool>) pool->Inject(resolver);
                return pool;
            },
            engine::Lifetime::Singleton)
        .template As<TPool, IMemoryPool<T>, engine::IInitializable, engine::IDisposable>();
}

}  // namespace detail

// The pool registration only; an IFactory<T> must be registered elsewhere.
template <class T, class TPool>
engine::RegistrationBuilder<TPool> UsePool(engine::ContainerBuilder& builder,
                                           const Configure<MemoryPoolSettings>& configure = {}) {
    return detail::RegisterPool<T, TPool>(builder, detail::MakeSettings(configure));
}

// ObjectFactory<T> as IFactory<T>, then the pool registration.
template <class T, class TPool>
engine::RegistrationBuilder<TPool> UsePoolWithFactory(engine::ContainerBuilder& builder,
                                                      const Configure<MemoryPoolSettings>& configure = {}) {
    auto settings = detail::MakeSettings(configure);
    builder.Register<Factories::ObjectFactory<T>>(engine::Lifetime::Singleton).template As<Factories::IFactory<T>>();
    return detail::RegisterPool<T, TPool>(builder, settings);
}

// The pool registration of a component pool whose IFactory<T> is registered elsewhere.
template <class T, class TPool>
engine::RegistrationBuilder<TPool> UseComponentPool(engine::ContainerBuilder& builder,
                                                    const Configure<MemoryPoolSettings>& configure = {}) {
    return detail::RegisterPool<T, TPool>(builder, detail::MakeSettings(configure));
}

// ComponentMemoryPoolFactory<T>, as the factory of IMemoryPool<T> and of
// ComponentMemoryPool<T> from a template; no pool. Its pools' items are made at
// the root of the active scene.
template <class T>
engine::RegistrationBuilder<Factories::ComponentMemoryPoolFactory<T>> UseComponentPoolFactory(
    engine::ContainerBuilder& builder, const Configure<MemoryPoolSettings>& configure = {}) {
    auto settings = detail::MakeSettings(configure);
    return builder
        .Register<Factories::ComponentMemoryPoolFactory<T>>(
            [settings](engine::IObjectResolver& resolver) {
                return std::make_shared<Factories::ComponentMemoryPoolFactory<T>>(
                    resolver.Resolve<engine::IObjectResolver>(), settings, engine::Ref<engine::Transform>());
            },
            engine::Lifetime::Singleton)
        .template As<Factories::IFactory<engine::Prefab, IMemoryPool<T>>,
                     Factories::IFactory<engine::Prefab, ComponentMemoryPool<T>>>();
}

// StaticTemplateFactory<T> over the template and the settings' Parent, as
// IFactory<T>; then the pool registration.
template <class T, class TPool>
engine::RegistrationBuilder<TPool> UseComponentPoolWithFactory(
    engine::ContainerBuilder& builder, engine::Prefab templateObject,
    const Configure<ComponentMemoryPoolSettings>& configure = {}) {
    auto settings = detail::MakeSettings(configure);
    builder
        .Register<Factories::StaticTemplateFactory<T>>(
            [templateObject = std::move(templateObject), parent = settings->Parent](engine::IObjectResolver& resolver) {
                return std::make_shared<Factories::StaticTemplateFactory<T>>(
                    templateObject, resolver.Resolve<engine::IObjectResolver>(), parent);
            },
            engine::Lifetime::Singleton)
        .template As<Factories::IFactory<T>>();
    return detail::RegisterPool<T, TPool>(builder, settings);
}

// RandomStaticTemplateFactory<T> over the templates, the settings' Parent and
// RandomIndexGetter, as IFactory<T>; then the pool registration.
template <class T, class TPool>
engine::RegistrationBuilder<TPool> UseComponentPoolWithRandomFactory(
    engine::ContainerBuilder& builder, std::vector<engine::Prefab> templates,
    const Configure<RandomMemoryPoolSettings>& configure = {}) {
    auto settings = detail::MakeSettings(configure);
    builder
        .Register<Factories::RandomStaticTemplateFactory<T>>(
            [templates = std::move(templates), parent = settings->Parent,
             indexGenerator = settings->RandomIndexGetter](engine::IObjectResolver& resolver) {
                return std::make_shared<Factories::RandomStaticTemplateFactory<T>>(
                    templates, resolver.Resolve<engine::IObjectResolver>(), parent, indexGenerator);
            },
            engine::Lifetime::Singleton)
        .template As<Factories::IFactory<T>>();
    return detail::RegisterPool<T, TPool>(builder, settings);
}

}  // namespace Core::Pooling::PoolingExtensions
