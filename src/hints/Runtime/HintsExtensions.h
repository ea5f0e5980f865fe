#pragma once
// HintsExtensions::UseHints: installs the hint system in a container scope: the
// settings, the one hint hand (a copy of HintsConfig::HintTemplate under `root`),
// every hint action (a new one for every request), the models, the controller, the
// timer factory, the step pool and the two hint services. The single-action
// service is registered last, so it answers for IHintsService too.
#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Transform.h"
#include "hints/Runtime/Config/HintsConfig.h"

namespace Hints {

class HintsExtensions {
public:
    static void UseHints(engine::ContainerBuilder& builder, std::shared_ptr<Config::HintsConfig> config,
                         engine::Transform* root);
};

}  // namespace Hints
