#pragma once
// MemoryPoolBase: the factory-backed pool of one item type. It keeps the items
// that are not handed out on a last-in-first-out stack, creates new ones
// through its factory, grows by its settings' method when a spawn finds the
// stack empty, and trims the stack to MaxSize when an item comes back.
//
// The container makes a pool with its parameterless constructor, then calls
// Construct(factory, settings) and, once, Initialize (see PoolingExtensions).
// Dispose does nothing: items are neither destroyed nor released.
//
// Hooks for derived pools, in the order a spawn calls them: OnCreated for every
// item the growth step creates, OnSpawned for the item handed out (then
// MemoryPool's Reinitialize). A despawn calls OnDespawned; an item dropped by a
// resize or the MaxSize trim gets OnDestroyed.
//
// Misuse is refused before anything changes: a negative resize target and
// despawning an empty reference raise argument errors (a fixed-size pool
// refuses any resize, a negative one too, with PoolExceededFixedSizeException).
// The pool keeps no record of what it handed out, so a second despawn of an
// item, or an item of another pool, is not detected. Main thread only.
#include <memory>
#include <typeindex>
#include <vector>

#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "Core/Runtime/Pooling/MemoryPoolSettings.h"
#include "Core/Runtime/Pooling/PoolExceededFixedSizeException.h"
#include "engine/di/EntryPoints.h"

namespace Core::Pooling {

template <class TContract>
class MemoryPoolBase : public virtual IDespawnableMemoryPool<TContract>,
                       public engine::IDisposable,
                       public engine::IInitializable {
public:
    using Item = Handle<TContract>;
    using Factory = Factories::IFactory<TContract>;

    MemoryPoolBase() = default;
    MemoryPoolBase(const MemoryPoolBase&) = delete;
    MemoryPoolBase& operator=(const MemoryPoolBase&) = delete;

    // Called once by the container: stores the settings (read live) and the factory.
    void Construct(std::shared_ptr<Factory> factory, std::shared_ptr<MemoryPoolSettings> settings);
    // Creates InitialSize items (MaxSize does not limit it).
    void Initialize() final;
    void Dispose() final {}

    int NumTotal() const final { return NumInactive() + numActive_; }
    int NumActive() const final { return numActive_; }
    int NumInactive() const final { return static_cast<int>(inactiveItems_.size()); }
    std::type_index ItemType() const final { return typeid(TContract); }
    // The inactive items, the most recently returned first.
    struct ItemsView {
        typename std::vector<Item>::const_reverse_iterator first, last;
        auto begin() const { return first; }
        auto end() const { return last; }
    };
    ItemsView InactiveItems() const { return {inactiveItems_.rbegin(), inactiveItems_.rend()}; }

    void Resize(int desiredPoolSize) final;
    void Clear() final { Resize(0); }
    void ExpandBy(int numToAdd) final { Resize(NumInactive() + numToAdd); }
    void ShrinkBy(int numToRemove) final { Resize(NumInactive() - numToRemove); }

    void Despawn(Item item) final;
    // Accepts an item of the item type or of a type derived from it;
    // engine::InvalidCastException for anything else.
    void Despawn(const PoolObject& object) final;

protected:
    virtual void OnDespawned(const Item& /*item*/) {}
    virtual void OnSpawned(const Item& /*item*/) {}
    virtual void OnCreated(const Item& /*item*/) {}
    virtual void OnDestroyed(const Item& /*item*/) {}

    // The common part of every spawn: grows when empty, pops, counts, OnSpawned.
    Item GetInternal();

private:
    Item AllocNew();
    void ExpandPool();
    const MemoryPoolSettings& Settings() const;
    std::string PoolName() const;

    std::vector<Item> inactiveItems_;  // the top of the stack is the back
    std::shared_ptr<Factory> factory_;
    std::shared_ptr<MemoryPoolSettings> settings_;
    int numActive_ = 0;
};

}  // namespace Core::Pooling

#include "Core/Runtime/Pooling/MemoryPoolBase.inl"
