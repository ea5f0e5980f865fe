#pragma once
// MemoryPool<TParam1, ..., TValue>: a MemoryPoolBase that hands items out with
// zero to eight spawn parameters. Spawn(parameters...) takes an item (see
// MemoryPoolBase::GetInternal) and then calls Reinitialize(parameters..., item),
// which derived pools override to prepare the item. The forms with up to six
// parameters are also factories (IFactory with the same types), whose Create is
// Spawn.
//
//   class StepPool : public MemoryPool<HintsStep> {
//   protected:
//       void OnSpawned(const Item& step) override;
//   };
#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Factories/TypePack.h"
#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "Core/Runtime/Pooling/MemoryPoolBase.h"

namespace Core::Pooling {
namespace detail {

struct NotAFactory {};

// Create of the factory form, which is Spawn.
template <class Value, class... Parameters>
class PoolAsFactory : public Factories::IFactory<Parameters..., Value> {
public:
    Handle<Value> Create(Parameters... parameters) final { return Spawn(parameters...); }
    virtual Handle<Value> Spawn(Parameters... parameters) = 0;
};

template <bool IsFactory, class Value, class... Parameters>
using FactoryFormOf = std::conditional_t<IsFactory, PoolAsFactory<Value, Parameters...>, NotAFactory>;

template <class Value, class Parameters>
class MemoryPoolOf;

template <class Value, class... Parameters>
class MemoryPoolOf<Value, engine::TypeList<Parameters...>>
    : public MemoryPoolBase<Value>,
      public IMemoryPool<Parameters..., Value>,
      public FactoryFormOf<(sizeof...(Parameters) <= 6), Value, Parameters...> {
public:
    using typename MemoryPoolBase<Value>::Item;
    using MemoryPoolBase<Value>::Despawn;

    Item Spawn(Parameters... parameters) override {
        Item item = this->GetInternal();
        Reinitialize(parameters..., item);
        return item;
    }

protected:
    // Prepares a spawned item; the spawn parameters come first, the item last.
    virtual void Reinitialize(Parameters... /*parameters*/, const Item& /*item*/) {}
};

}  // namespace detail

template <class... Ts>
class MemoryPool : public detail::MemoryPoolOf<Factories::LastOf<Ts...>, Factories::ParametersOf<Ts...>> {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 9, "a memory pool takes at most eight spawn parameters");
};

}  // namespace Core::Pooling
