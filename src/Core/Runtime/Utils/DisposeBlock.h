#pragma once
// DisposeBlock: a pooled scope that collects disposables and items spawned from
// pools, and releases all of them when it is disposed: the disposables first,
// newest first, then the pooled items, newest first, each back to its pool.
// A block is spawned from a pool of blocks and goes back there on Dispose, empty.
//
//   auto block = DisposeBlock::Spawn();
//   auto view = block->Spawn(*viewPool);   // despawned when the block is disposed
//   ...
//   block->Dispose();
//
// A block keeps the pools it spawned from by reference: they must outlive the
// block's Dispose. An item whose type derives from engine::IDisposable (a plain
// object or a scene component) is kept as a disposable and disposed instead of
// despawned: such an item hands itself back to its pool in its Dispose. A
// component destroyed before that raises engine::MissingReferenceException
// there. Each block must be disposed once; an error raised
// while releasing stops the release there and reaches the caller of Dispose
// (the block then stays out of the pool). Main thread only.
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "Core/Runtime/Pooling/PoolObject.h"
#include "Core/Runtime/Pooling/Static/StaticMemoryPool.h"
#include "Core/Runtime/Pooling/Utils/ListPool.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"

namespace Core::Utils {

class DisposeBlock : public engine::IDisposable, public std::enable_shared_from_this<DisposeBlock> {
public:
    using DisposableList = std::vector<std::shared_ptr<engine::IDisposable>>;

    DisposeBlock() = default;
    DisposeBlock(const DisposeBlock&) = delete;
    DisposeBlock& operator=(const DisposeBlock&) = delete;

    // A block from the pool of blocks.
    static std::shared_ptr<DisposeBlock> Spawn();

    void Add(std::shared_ptr<engine::IDisposable> disposable);
    void AddRange(const DisposableList& disposables);
    // Removes the first occurrence; nothing when it is not there.
    void Remove(const std::shared_ptr<engine::IDisposable>& disposable);

    // Spawns an item from `pool` with the given spawn parameters and keeps it for release.
    template <class Pool, class... Parameters>
        requires std::derived_from<Pool, Pooling::IMemoryPool<>> && (sizeof...(Parameters) <= 7)
    auto Spawn(Pool& pool, Parameters&&... parameters) {
        auto item = pool.Spawn(std::forward<Parameters>(parameters)...);
        Keep(static_cast<Pooling::IMemoryPool<>&>(pool), item);
        return item;
    }

    // An empty list from ListPool, returned there when the block is disposed.
    template <class T>
    std::shared_ptr<std::vector<T>> SpawnList() {
        return Spawn(Pooling::Utils::ListPool<T>::Instance());
    }
    template <class T, class Range>
    std::shared_ptr<std::vector<T>> SpawnList(const Range& elements) {
        auto list = SpawnList<T>();
        list->assign(std::begin(elements), std::end(elements));
        return list;
    }

    // Releases everything and returns the block to the pool of blocks. The block
    // must be owned by a std::shared_ptr (Spawn gives one).
    void Dispose() override;

private:
    struct SpawnedObjectPoolPair {
        Pooling::IMemoryPool<>* Pool;
        Pooling::PoolObject Object;
    };

    template <class Item>
    void Keep(Pooling::IMemoryPool<>& pool, const Item& item);

    static Pooling::Static::StaticMemoryPool<DisposeBlock>& BlockPool();
    static void OnSpawned(const std::shared_ptr<DisposeBlock>& block);
    static void OnDespawned(const std::shared_ptr<DisposeBlock>& block);

    std::shared_ptr<DisposableList> disposables_;
    std::shared_ptr<std::vector<SpawnedObjectPoolPair>> objectPoolPairs_;
};

namespace detail {
// A disposable scene component held by its handle, so the block can keep it
// with the other disposables.
template <class T>
class DisposableComponent final : public engine::IDisposable {
public:
    explicit DisposableComponent(engine::Ref<T> component) : component_(std::move(component)) {}
    void Dispose() override { static_cast<engine::IDisposable&>(*component_).Dispose(); }

private:
    engine::Ref<T> component_;
};
}  // namespace detail

template <class Item>
void DisposeBlock::Keep(Pooling::IMemoryPool<>& pool, const Item& item) {
    using Value = std::remove_cvref_t<decltype(*item)>;
    if constexpr (std::is_base_of_v<engine::IDisposable, Value> && std::is_base_of_v<engine::Object, Value>) {
        Add(std::make_shared<detail::DisposableComponent<Value>>(item));
    } else if constexpr (std::is_base_of_v<engine::IDisposable, Value>) {
        Add(item);
    } else {
        if (!objectPoolPairs_) objectPoolPairs_ = Pooling::Utils::ListPool<SpawnedObjectPoolPair>::Instance().Spawn();
        objectPoolPairs_->push_back(SpawnedObjectPoolPair{&pool, Pooling::PoolObject(item)});
    }
}

}  // namespace Core::Utils
