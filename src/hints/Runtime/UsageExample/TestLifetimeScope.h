#pragma once
// TestLifetimeScope: the composition root of the hint examples. It installs the
// hint system with its own transform as the hand's parent. The engine's scopes
// inject only what they make, so the scene author also lists the example objects
// whose components the scope injects once it is built.
#include <memory>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/Config/HintsConfig.h"

namespace Hints {

class TestLifetimeScope : public engine::LifetimeScope {
public:
    // Set in the scene.
    std::shared_ptr<Config::HintsConfig> hintsConfig;
    std::vector<engine::Ref<engine::GameObject>> autoInjectGameObjects;

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace Hints

ENGINE_TYPE(Hints::TestLifetimeScope, "Hints", "TestLifetimeScope");
