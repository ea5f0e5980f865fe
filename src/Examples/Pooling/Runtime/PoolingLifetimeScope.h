#pragma once
// PoolingLifetimeScope: the composition root of the pooling example. It registers
// the templates, a factory of component pools (100 items each), the example's
// entry point, and a pool of 4 items made under this scope's transform from
// the templates in turn (the first, the second, ...).
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Prefab.h"

namespace Hints::Examples::Pooling {

class PoolingLifetimeScope : public engine::LifetimeScope {
public:
    // Set in the scene; at least two templates, each with a PlayerView.
    std::vector<engine::Prefab> _templates;

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace Hints::Examples::Pooling

ENGINE_TYPE(Hints::Examples::Pooling::PoolingLifetimeScope, "Hints.Examples.Pooling", "PoolingLifetimeScope")
