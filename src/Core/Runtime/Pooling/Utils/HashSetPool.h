#pragma once
// HashSetPool<T>: the shared pool of hash sets of T, as ListPool is for lists.
#include <memory>
#include <unordered_set>

#include "Core/Runtime/Pooling/Static/StaticMemoryPool.h"

namespace Core::Pooling::Utils {

template <class T>
class HashSetPool : public Static::StaticMemoryPool<std::unordered_set<T>> {
public:
    static HashSetPool& Instance() {
        static HashSetPool instance;
        return instance;
    }

private:
    HashSetPool() : Static::StaticMemoryPool<std::unordered_set<T>>(&OnSpawned, &OnDespawned) {}
    static void OnSpawned(const std::shared_ptr<std::unordered_set<T>>&) {}
    static void OnDespawned(const std::shared_ptr<std::unordered_set<T>>& set) { set->clear(); }
};

}  // namespace Core::Pooling::Utils
