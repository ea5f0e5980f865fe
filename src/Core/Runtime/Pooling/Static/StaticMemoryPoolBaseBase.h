#pragma once
// StaticMemoryPoolBaseBase: the common part of the pools that need no factory
// and no settings (the shared pools of lists, sets, dictionaries and arrays,
// and DisposeBlock's own pool). Such a pool never limits its size: a spawn from
// an empty pool creates an item with Alloc. A despawn first calls the despawn
// callback (which empties a collection), then counts the item back and keeps
// it, most recently returned first out. Dispose does nothing.
//
// Misuse is refused before anything changes: a negative resize target and
// despawning an empty reference raise argument errors. A second despawn of an
// item, or an item of another pool, is not detected. Main thread only.
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/di/EntryPoints.h"

namespace Core::Pooling::Static {

template <class TValue>
class StaticMemoryPoolBaseBase : public virtual IDespawnableMemoryPool<TValue>, public engine::IDisposable {
public:
    using Item = Handle<TValue>;
    using DespawnMethod = std::function<void(const Item&)>;

    StaticMemoryPoolBaseBase(const StaticMemoryPoolBaseBase&) = delete;
    StaticMemoryPoolBaseBase& operator=(const StaticMemoryPoolBaseBase&) = delete;

    void Despawn(Item item) override {
        if (!item) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'element')");
        if (onDespawnedMethod_) onDespawnedMethod_(item);
        --activeCount_;
        stack_.push_back(std::move(item));
    }
    void Despawn(const PoolObject& object) override {
        if (object.IsEmpty()) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'obj')");
        Despawn(object.template As<TValue>());
    }

    int NumTotal() const override { return NumInactive() + NumActive(); }
    int NumActive() const override { return activeCount_; }
    int NumInactive() const override { return static_cast<int>(stack_.size()); }
    std::type_index ItemType() const override { return typeid(TValue); }

    // Drops (without any callback) or creates inactive items until there are `desiredPoolSize`.
    void Resize(int desiredPoolSize) override { ResizeInternal(desiredPoolSize); }
    void Clear() override { Resize(0); }
    void ExpandBy(int numToAdd) override { Resize(NumInactive() + numToAdd); }
    void ShrinkBy(int numToRemove) override { Resize(NumInactive() - numToRemove); }

    void Dispose() override {}

    // Forgets the handed-out items without touching any item.
    void ClearActiveCount() { activeCount_ = 0; }

protected:
    explicit StaticMemoryPoolBaseBase(DespawnMethod onDespawnedMethod) : onDespawnedMethod_(std::move(onDespawnedMethod)) {}
    void OnDespawnedMethod(DespawnMethod method) { onDespawnedMethod_ = std::move(method); }

    // Pops the most recently returned item, or makes one; counts it as handed out.
    Item SpawnInternal() {
        Item item;
        if (stack_.empty()) {
            item = Alloc();
        } else {
            item = std::move(stack_.back());
            stack_.pop_back();
        }
        ++activeCount_;
        return item;
    }
    virtual Item Alloc() = 0;

private:
    void ResizeInternal(int desiredPoolSize) {
        if (desiredPoolSize < 0)
            throw engine::ArgumentOutOfRangeException(engine::Debug::Format(
                "A pool cannot hold a negative number of items: {0}. (Parameter 'desiredPoolSize')", desiredPoolSize));
        while (NumInactive() > desiredPoolSize) stack_.pop_back();
        while (NumInactive() < desiredPoolSize) stack_.push_back(Alloc());
    }

    std::vector<Item> stack_;  // the top is the back
    DespawnMethod onDespawnedMethod_;
    int activeCount_ = 0;
};

}  // namespace Core::Pooling::Static
