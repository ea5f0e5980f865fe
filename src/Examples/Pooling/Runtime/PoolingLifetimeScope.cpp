/*
 * Registers the pooling example's templates, pool factory and entry point, and then a second kind
 * of pool that draws on the same templates.
 */
#include "Examples/Pooling/Runtime/PoolingLifetimeScope.h"

#include <memory>

#include "Core/Runtime/Pooling/ComponentMemoryPool.h"
#include "Core/Runtime/Pooling/PoolingExtensions.h"
#include "Core/Runtime/Utils/IndexGenerators/SequenceIndexGenerator.h"
#include "Examples/Pooling/Runtime/PlayerView.h"
#include "Examples/Pooling/Runtime/PoolingExampleStartup.h"

namespace Hints::Examples::Pooling {

using Core::Pooling::ComponentMemoryPool;
using Core::Pooling::MemoryPoolSettings;
using Core::Pooling::RandomMemoryPoolSettings;
namespace PoolingExtensions = Core::Pooling::PoolingExtensions;

void PoolingLifetimeScope::Configure(engine::ContainerBuilder& builder) {
    // PoolingExampleStartup lists a shared pointer to a prefab vector among its dependencies,
    // hence the wrapping. It reads entries 0 and 1, so _templates needs at least two.
    builder.RegisterInstance(std::make_shared<std::vector<engine::Prefab>>(_templates));
    PoolingExtensions::UseComponentPoolFactory<PlayerView>(
        builder, [](MemoryPoolSettings& settings) { settings.InitialSize = 100; });
    builder.RegisterEntryPoint<PoolingExampleStartup>(engine::Lifetime::Singleton);
    PoolingExtensions::UseComponentPoolWithRandomFactory<PlayerView, ComponentMemoryPool<PlayerView>>(
        builder, _templates, [this](RandomMemoryPoolSettings& settings) {
            // The lambda captures this for transform() and _templates, so the scope must be alive
            // when it runs.
            settings.InitialSize = 4;
            settings.Parent = transform();
            // Taking the count from _templates keeps the generator in step when templates are
            // added or removed.
            settings.RandomIndexGetter =
                std::make_shared<Core::Utils::IndexGenerators::SequenceIndexGenerator>(static_cast<int>(_templates.size()));
        });
}

}  // namespace Hints::Examples::Pooling
