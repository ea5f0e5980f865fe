#pragma once
// PoolingExampleStartup: the pooling example's entry point. Initialize builds
// two component pools, from the first and the second template. StartAsync then
// spawns one item from each, waits 3 s, despawns both, waits 1 s, spawns one
// from each through a DisposeBlock, waits 3 s and disposes the block (which
// despawns them, the second first); the block is disposed also when a wait is
// cancelled. Waits count game time.
#include <memory>
#include <vector>

#include "Core/Runtime/Factories/IFactory.h"
#include "Core/Runtime/Pooling/ComponentMemoryPool.h"
#include "Examples/Pooling/Runtime/PlayerView.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Prefab.h"

namespace Hints::Examples::Pooling {

class PoolingExampleStartup : public engine::IInitializable, public engine::IAsyncStartable, public engine::IDisposable {
public:
    using PoolFactory = Core::Factories::IFactory<engine::Prefab, Core::Pooling::ComponentMemoryPool<PlayerView>>;
    using Dependencies = engine::TypeList<std::shared_ptr<std::vector<engine::Prefab>>, std::shared_ptr<PoolFactory>>;

    PoolingExampleStartup(std::shared_ptr<std::vector<engine::Prefab>> templates, std::shared_ptr<PoolFactory> poolFactory);

    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;
    void Initialize() override;
    void Dispose() override;

private:
    std::vector<engine::Prefab> _templates;
    std::shared_ptr<PoolFactory> _poolFactory;
    std::shared_ptr<Core::Pooling::ComponentMemoryPool<PlayerView>> _v1Pool;
    std::shared_ptr<Core::Pooling::ComponentMemoryPool<PlayerView>> _v2Pool;
};

}  // namespace Hints::Examples::Pooling
