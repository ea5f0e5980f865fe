/*
 * Collects disposables and pooled items in two lists, each borrowed from a list pool when first
 * needed. Dispose only hands the block to its own pool; the release itself is in OnDespawned,
 * which that pool receives as its callback. Both list pointers are null again afterwards, so a
 * reused block borrows new lists.
 */
#include "Core/Runtime/Utils/DisposeBlock.h"

#include <algorithm>

namespace Core::Utils {

std::shared_ptr<DisposeBlock> DisposeBlock::Spawn() { return BlockPool().Spawn(); }

void DisposeBlock::Add(std::shared_ptr<engine::IDisposable> disposable) {
    if (!disposables_) disposables_ = Pooling::Utils::ListPool<std::shared_ptr<engine::IDisposable>>::Instance().Spawn();
    disposables_->push_back(std::move(disposable));
}

void DisposeBlock::AddRange(const DisposableList& disposables) {
    for (const auto& disposable : disposables) Add(disposable);
}

void DisposeBlock::Remove(const std::shared_ptr<engine::IDisposable>& disposable) {
    if (!disposables_) return;
    // Compares pointers, not contents; an object added twice is still disposed once after one
    // removal.
    auto found = std::find(disposables_->begin(), disposables_->end(), disposable);
    if (found != disposables_->end()) disposables_->erase(found);
}

void DisposeBlock::Dispose() { BlockPool().Despawn(shared_from_this()); }

Pooling::Static::StaticMemoryPool<DisposeBlock>& DisposeBlock::BlockPool() {
    static Pooling::Static::StaticMemoryPool<DisposeBlock> pool(&OnSpawned, &OnDespawned);
    return pool;
}

void DisposeBlock::OnSpawned(const std::shared_ptr<DisposeBlock>&) {}

void DisposeBlock::OnDespawned(const std::shared_ptr<DisposeBlock>& block) {
    if (block->disposables_) {
        auto& list = *block->disposables_;
        // Items added as A, B, C are disposed as C, B, A, so a later one may still use an earlier
        // one.
        for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->Dispose();
        // The exchange clears the member before the list goes back, so the block keeps no pointer
        // to a list that may be lent out again.
        Pooling::Utils::ListPool<std::shared_ptr<engine::IDisposable>>::Instance().Despawn(
            std::exchange(block->disposables_, nullptr));
    }
    if (block->objectPoolPairs_) {
        auto& pairs = *block->objectPoolPairs_;
        for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) it->Pool->Despawn(it->Object);
        Pooling::Utils::ListPool<SpawnedObjectPoolPair>::Instance().Despawn(std::exchange(block->objectPoolPairs_, nullptr));
    }
}

}  // namespace Core::Utils
