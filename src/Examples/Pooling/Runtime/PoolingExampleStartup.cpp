/*
 * Shows two ways of returning pooled items: by an explicit Despawn, and through a block that gives
 * them back when disposed. Initialize must run before StartAsync, which uses both pools unchecked.
 */
#include "Examples/Pooling/Runtime/PoolingExampleStartup.h"

#include <utility>

#include "Core/Runtime/Utils/DisposeBlock.h"
#include "engine/async/FrameWaits.h"

namespace Hints::Examples::Pooling {

PoolingExampleStartup::PoolingExampleStartup(std::shared_ptr<std::vector<engine::Prefab>> templates,
                                             std::shared_ptr<PoolFactory> poolFactory)
    : _templates(*templates), _poolFactory(std::move(poolFactory)) {}

void PoolingExampleStartup::Initialize() {
    // at() throws std::out_of_range when there are fewer than two templates.
    _v1Pool = _poolFactory->Create(_templates.at(0));
    _v2Pool = _poolFactory->Create(_templates.at(1));
}

engine::Task<> PoolingExampleStartup::StartAsync(engine::CancellationToken cancellation) {
    auto first = _v1Pool->Spawn();
    auto second = _v2Pool->Spawn();
    co_await engine::Delay(3.0f, cancellation);
    _v1Pool->Despawn(first);
    _v2Pool->Despawn(second);
    co_await engine::Delay(1.0f, cancellation);

    auto block = Core::Utils::DisposeBlock::Spawn();
    block->Spawn(*_v1Pool);
    block->Spawn(*_v2Pool);
    try {
        co_await engine::Delay(3.0f, cancellation);
    } catch (...) {
        block->Dispose();
        throw;
    }
    block->Dispose();
}

void PoolingExampleStartup::Dispose() {
    // The pools are null if Initialize never ran.
    if (_v1Pool) _v1Pool->Dispose();
    if (_v2Pool) _v2Pool->Dispose();
}

}  // namespace Hints::Examples::Pooling
