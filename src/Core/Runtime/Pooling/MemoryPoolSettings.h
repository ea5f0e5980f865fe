#pragma once
// The settings of a pool. A pool reads them live: it keeps the settings object it
// was constructed with, so a change made later applies to its next operation.
#include <limits>

#include "Core/Runtime/Pooling/PoolExpandMethods.h"

namespace Core::Pooling {

class MemoryPoolSettings {
public:
    MemoryPoolSettings() = default;
    MemoryPoolSettings(int initialSize, int maxSize, PoolExpandMethods expandMethod)
        : InitialSize(initialSize), MaxSize(maxSize), ExpandMethod(expandMethod) {}
    virtual ~MemoryPoolSettings() = default;

    // Items created when the pool is initialised.
    int InitialSize = 0;
    // The most inactive items kept after an item comes back.
    int MaxSize = std::numeric_limits<int>::max();
    PoolExpandMethods ExpandMethod = PoolExpandMethods::OneAtATime;
};

}  // namespace Core::Pooling
