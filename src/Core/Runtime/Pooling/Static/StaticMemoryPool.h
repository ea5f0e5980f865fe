#pragma once
// StaticMemoryPool<TParam1, ..., TValue> (zero to seven spawn parameters, the
// item type last): a static pool with an optional spawn callback, which gets
// the spawn parameters in order followed by the item.
#include <functional>
#include <utility>

#include "Core/Runtime/Factories/TypePack.h"
#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "Core/Runtime/Pooling/Static/StaticMemoryPoolBase.h"

namespace Core::Pooling::Static {
namespace detail {

template <class Value, class Parameters>
class StaticMemoryPoolOf;

template <class Value, class... Parameters>
class StaticMemoryPoolOf<Value, engine::TypeList<Parameters...>> : public StaticMemoryPoolBase<Value>,
                                                                   public IMemoryPool<Parameters..., Value> {
public:
    using typename StaticMemoryPoolBase<Value>::Item;
    using typename StaticMemoryPoolBase<Value>::DespawnMethod;
    using SpawnMethod = std::function<void(Parameters..., const Item&)>;
    using StaticMemoryPoolBaseBase<Value>::Despawn;

    // Without spawn parameters both callbacks are optional; with them, only the despawn callback is.
    explicit StaticMemoryPoolOf(SpawnMethod onSpawnMethod = {}, DespawnMethod onDespawnedMethod = {})
        requires(sizeof...(Parameters) == 0)
        : StaticMemoryPoolBase<Value>(std::move(onDespawnedMethod)), onSpawnMethod_(std::move(onSpawnMethod)) {}
    explicit StaticMemoryPoolOf(SpawnMethod onSpawnMethod, DespawnMethod onDespawnedMethod = {})
        requires(sizeof...(Parameters) > 0)
        : StaticMemoryPoolBase<Value>(std::move(onDespawnedMethod)), onSpawnMethod_(std::move(onSpawnMethod)) {}

    Item Spawn(Parameters... parameters) override {
        Item item = this->SpawnInternal();
        if (onSpawnMethod_) onSpawnMethod_(parameters..., item);
        return item;
    }

protected:
    void OnSpawnMethod(SpawnMethod method) { onSpawnMethod_ = std::move(method); }

private:
    SpawnMethod onSpawnMethod_;
};

}  // namespace detail

template <class... Ts>
class StaticMemoryPool : public detail::StaticMemoryPoolOf<Factories::LastOf<Ts...>, Factories::ParametersOf<Ts...>> {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 8, "a static pool takes at most seven spawn parameters");
    using Base = detail::StaticMemoryPoolOf<Factories::LastOf<Ts...>, Factories::ParametersOf<Ts...>>;

public:
    using Base::Base;
};

}  // namespace Core::Pooling::Static
