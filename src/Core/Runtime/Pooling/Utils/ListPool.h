#pragma once
// ListPool<T>: the shared pool of lists of T (one per T, made at first use and
// kept for the whole run). Spawn hands out an empty list, new or reused;
// Despawn empties the list, which keeps its capacity, and keeps it.
//
//   auto actions = ListPool<std::shared_ptr<IHintAction>>::Instance().Spawn();
//   ...
//   ListPool<std::shared_ptr<IHintAction>>::Instance().Despawn(actions);
#include <memory>
#include <vector>

#include "Core/Runtime/Pooling/Static/StaticMemoryPool.h"

namespace Core::Pooling::Utils {

template <class T>
class ListPool : public Static::StaticMemoryPool<std::vector<T>> {
public:
    static ListPool& Instance() {
        static ListPool instance;
        return instance;
    }

private:
    ListPool() : Static::StaticMemoryPool<std::vector<T>>({}, &OnDespawned) {}
    static void OnDespawned(const std::shared_ptr<std::vector<T>>& list) { list->clear(); }
};

}  // namespace Core::Pooling::Utils
