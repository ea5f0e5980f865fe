#pragma once
// The pool interfaces.
//  - IMemoryPool<>: any pool seen without its item type: the counts, the item
//    type, sizing, and Despawn of a PoolObject.
//  - IDespawnableMemoryPool<TValue>: Despawn of a typed item.
//  - IMemoryPool<TParam1, ..., TValue> (zero to eight spawn parameters, the item
//    type last): Spawn(parameters...).
// Items are Handles (Factories/IFactory.h). The untyped and typed despawns are
// both named Despawn; the untyped one takes an explicit PoolObject, so a typed
// call never picks it by accident.
#include <typeindex>

#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Pooling/PoolObject.h"

namespace Core::Pooling {

template <class T>
using Handle = Factories::Handle<T>;

template <class... Ts>
class IMemoryPool;

template <>
class IMemoryPool<> {
public:
    virtual ~IMemoryPool() = default;

    // All items: NumActive + NumInactive.
    virtual int NumTotal() const = 0;
    // Handed out and not yet returned.
    virtual int NumActive() const = 0;
    // Kept in the pool.
    virtual int NumInactive() const = 0;
    virtual std::type_index ItemType() const = 0;

    // Sizing acts on the inactive items only.
    virtual void Resize(int desiredPoolSize) = 0;
    virtual void Clear() = 0;
    virtual void ExpandBy(int numToAdd) = 0;
    virtual void ShrinkBy(int numToRemove) = 0;

    // Returns an item given without its static type.
    virtual void Despawn(const PoolObject& object) = 0;
};

template <class TValue>
class IDespawnableMemoryPool : public virtual IMemoryPool<> {
public:
    using IMemoryPool<>::Despawn;
    virtual void Despawn(Handle<TValue> item) = 0;
};

namespace detail {
template <class Value, class Parameters>
class SpawnerOf;
template <class Value, class... Parameters>
class SpawnerOf<Value, engine::TypeList<Parameters...>> : public virtual IDespawnableMemoryPool<Value> {
public:
    using ValueType = Value;
    virtual Handle<Value> Spawn(Parameters... parameters) = 0;
};
}  // namespace detail

template <class... Ts>
class IMemoryPool : public detail::SpawnerOf<Factories::LastOf<Ts...>, Factories::ParametersOf<Ts...>> {
    static_assert(sizeof...(Ts) <= 9, "a pool takes at most eight spawn parameters");
};

}  // namespace Core::Pooling
