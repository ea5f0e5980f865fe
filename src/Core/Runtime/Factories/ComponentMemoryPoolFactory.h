#pragma once
// ComponentMemoryPoolFactory<TComponent>: builds a whole component pool for the
// template given at each Create: a StaticTemplateFactory over the template, the
// resolver and the parent, a new ComponentMemoryPool constructed with it and
// with the shared settings, then initialised (its initial items are made at
// once). The pool belongs to the caller; nothing disposes it with the scope.
//
// It answers as a factory of ComponentMemoryPool<TComponent> and of
// IMemoryPool<TComponent> (C++ has no covariant smart pointers, so each
// interface gets its own Create).
#include <memory>
#include <utility>

#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Factories/StaticTemplateFactory.h"
#include "Core/Runtime/Pooling/ComponentMemoryPool.h"
#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "Core/Runtime/Pooling/MemoryPoolSettings.h"
#include "engine/di/IObjectResolver.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Core::Factories {
namespace detail {

template <class TComponent>
class ComponentPoolFactoryForm : public IFactory<engine::Prefab, Pooling::ComponentMemoryPool<TComponent>> {
public:
    std::shared_ptr<Pooling::ComponentMemoryPool<TComponent>> Create(engine::Prefab templateObject) final {
        return CreatePool(std::move(templateObject));
    }
    virtual std::shared_ptr<Pooling::ComponentMemoryPool<TComponent>> CreatePool(engine::Prefab templateObject) = 0;
};

template <class TComponent>
class MemoryPoolFactoryForm : public IFactory<engine::Prefab, Pooling::IMemoryPool<TComponent>> {
public:
    std::shared_ptr<Pooling::IMemoryPool<TComponent>> Create(engine::Prefab templateObject) final {
        return CreatePool(std::move(templateObject));
    }
    virtual std::shared_ptr<Pooling::ComponentMemoryPool<TComponent>> CreatePool(engine::Prefab templateObject) = 0;
};

}  // namespace detail

template <class TComponent>
class ComponentMemoryPoolFactory : public detail::ComponentPoolFactoryForm<TComponent>,
                                   public detail::MemoryPoolFactoryForm<TComponent> {
public:
    ComponentMemoryPoolFactory(std::shared_ptr<engine::IObjectResolver> resolver,
                               std::shared_ptr<Pooling::MemoryPoolSettings> settings,
                               engine::Ref<engine::Transform> parent)
        : resolver_(std::move(resolver)), settings_(std::move(settings)), parent_(std::move(parent)) {}

    std::shared_ptr<Pooling::ComponentMemoryPool<TComponent>> CreatePool(engine::Prefab templateObject) override {
        auto factory = std::make_shared<StaticTemplateFactory<TComponent>>(std::move(templateObject), resolver_, parent_);
        auto pool = std::make_shared<Pooling::ComponentMemoryPool<TComponent>>();
        pool->Construct(factory, settings_);
        pool->Initialize();
        return pool;
    }

private:
    std::shared_ptr<engine::IObjectResolver> resolver_;
    std::shared_ptr<Pooling::MemoryPoolSettings> settings_;
    engine::Ref<engine::Transform> parent_;
};

}  // namespace Core::Factories
