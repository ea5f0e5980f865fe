#pragma once
// HintsTimerFactory: makes inactivity timers with the config's interval and
// disposes all of them when it is disposed with its scope.
#include <memory>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/HintsTimer.h"

namespace Hints::Factories {

class HintsTimerFactory : public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<std::shared_ptr<Config::HintsConfig>>;
    explicit HintsTimerFactory(std::shared_ptr<Config::HintsConfig> hintsConfig)
        : _hintsConfig(std::move(hintsConfig)) {}

    // A new timer with DefaultInactivityInterval, kept until the factory is disposed.
    std::shared_ptr<HintsTimer> Get();
    void Dispose() override;

private:
    std::shared_ptr<Config::HintsConfig> _hintsConfig;
    std::vector<std::shared_ptr<HintsTimer>> _disposables;
};

}  // namespace Hints::Factories

ENGINE_TYPE(Hints::Factories::HintsTimerFactory, "Hints.Factories", "HintsTimerFactory");
