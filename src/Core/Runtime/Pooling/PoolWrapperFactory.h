/*
 * Lets code that asks a factory for items draw them from a pool: the variadic front splits its
 * type list into the value, which comes last, and the parameters before it, and the base built
 * from those two forwards creation to the pool.
 */
#pragma once
// PoolWrapperFactory: an existing pool seen as a factory; Create spawns from it.
// Two forms: PoolWrapperFactory<T> over IMemoryPool<T>, and
// PoolWrapperFactory<TParam1, TValue> over IMemoryPool<TParam1, TValue>.
#include <memory>
#include <type_traits>
#include <utility>

#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Factories/TypePack.h"
#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "engine/di/EntryPoints.h"

namespace Core::Pooling {
namespace detail {

template <class Value, class Parameters>
class PoolWrapperFactoryOf;
// Unpacks the type list into a pack; PoolWrapperFactory<int, Foo> gets Value = Foo and Parameters
// = int.
template <class Value, class... Parameters>
class PoolWrapperFactoryOf<Value, engine::TypeList<Parameters...>> : public Factories::IFactory<Parameters..., Value> {
    static_assert(std::is_base_of_v<engine::IDisposable, Value>, "the items of a wrapped pool are disposable");

public:
    explicit PoolWrapperFactoryOf(std::shared_ptr<IMemoryPool<Parameters..., Value>> pool) : pool_(std::move(pool)) {}
    // The parameters are passed on as lvalues, so a move-only type would not compile here.
    Handle<Value> Create(Parameters... parameters) override { return pool_->Spawn(parameters...); }

private:
    // Shared ownership keeps the pool alive as long as the factory.
    std::shared_ptr<IMemoryPool<Parameters..., Value>> pool_;
};

}  // namespace detail

template <class... Ts>
class PoolWrapperFactory
    : public detail::PoolWrapperFactoryOf<Factories::LastOf<Ts...>, Factories::ParametersOf<Ts...>> {
    static_assert(sizeof...(Ts) == 1 || sizeof...(Ts) == 2, "a pool wrapper takes at most one parameter");
    using Base = detail::PoolWrapperFactoryOf<Factories::LastOf<Ts...>, Factories::ParametersOf<Ts...>>;

public:
    using Base::Base;
};

}  // namespace Core::Pooling
