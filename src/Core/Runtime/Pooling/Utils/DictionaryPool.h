/*
 * Shares one pool of dictionaries per key and value type pair, with contents cleared on return
 * rather than on spawn.
 */
#pragma once
// DictionaryPool<TKey, TValue>: the shared pool of dictionaries, as ListPool is for lists.
#include <memory>
#include <unordered_map>

#include "Core/Runtime/Pooling/Static/StaticMemoryPool.h"

namespace Core::Pooling::Utils {

template <class TKey, class TValue>
class DictionaryPool : public Static::StaticMemoryPool<std::unordered_map<TKey, TValue>> {
    using Dictionary = std::unordered_map<TKey, TValue>;

public:
    static DictionaryPool& Instance() {
        static DictionaryPool instance;
        return instance;
    }

private:
    DictionaryPool() : Static::StaticMemoryPool<Dictionary>(&OnSpawned, &OnDespawned) {}
    static void OnSpawned(const std::shared_ptr<Dictionary>&) {}
    // Runs before the dictionary is stacked, so its entries are released at despawn and a reused
    // one comes out empty.
    static void OnDespawned(const std::shared_ptr<Dictionary>& dictionary) { dictionary->clear(); }
};

}  // namespace Core::Pooling::Utils
