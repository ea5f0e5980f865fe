#pragma once
// PoolCleanupChecker: holds a list of pools; disposing it walks the list and does
// nothing else. Nothing in the game creates one.
#include <memory>
#include <utility>
#include <vector>

#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "engine/di/EntryPoints.h"

namespace Core::Pooling::Utils {

class PoolCleanupChecker : public engine::IDisposable {
public:
    explicit PoolCleanupChecker(std::vector<std::shared_ptr<IMemoryPool<>>> poolFactories)
        : poolFactories_(std::move(poolFactories)) {}

    void Dispose() override {
        for ([[maybe_unused]] const auto& pool : poolFactories_) {
        }
    }

private:
    std::vector<std::shared_ptr<IMemoryPool<>>> poolFactories_;
};

}  // namespace Core::Pooling::Utils
