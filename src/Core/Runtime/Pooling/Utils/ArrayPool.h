#pragma once
// ArrayPool<T>: shared pools of arrays of T, one per length (made at first use
// and kept for the whole run), so every array a pool hands out has its length.
// A returned array has every element set back to T's default value.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Core/Runtime/Pooling/Static/StaticMemoryPoolBaseBase.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

namespace Core::Pooling::Utils {

template <class T>
class ArrayPool : public Static::StaticMemoryPoolBaseBase<std::vector<T>> {
public:
    using Array = std::vector<T>;

    static ArrayPool& GetPool(int length) {
        auto& pools = Pools();
        auto found = pools.find(length);
        if (found == pools.end()) found = pools.emplace(length, std::unique_ptr<ArrayPool>(new ArrayPool(length))).first;
        return *found->second;
    }

    // An array of exactly the pool's length.
    std::shared_ptr<Array> Spawn() { return this->SpawnInternal(); }

protected:
    std::shared_ptr<Array> Alloc() override {
        if (length_ < 0)
            throw engine::ArgumentOutOfRangeException(
                engine::Debug::Format("Arithmetic operation resulted in an overflow: an array of length {0}.", length_));
        return std::make_shared<Array>(static_cast<std::size_t>(length_));
    }

private:
    explicit ArrayPool(int length) : Static::StaticMemoryPoolBaseBase<Array>(&OnDespawned), length_(length) {}
    static void OnDespawned(const std::shared_ptr<Array>& array) { std::fill(array->begin(), array->end(), T{}); }
    static std::map<int, std::unique_ptr<ArrayPool>>& Pools() {
        static std::map<int, std::unique_ptr<ArrayPool>> pools;
        return pools;
    }

    int length_;
};

}  // namespace Core::Pooling::Utils
