#pragma once
// The analytics root scope. Its object survives every scene load, so the
// analytics objects live for the whole run. Registers a connection checker, the
// config, the event data service and the controller (its entry point).
#include "Runtime/Analytics/AnalyticsConfig.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Analytics {

class AnalyticsLifetimeScope : public engine::LifetimeScope {
public:
    void Awake() override;

    // Scene data.
    engine::Ref<AnalyticsConfig> _analyticsConfig;

protected:
    void Configure(engine::ContainerBuilder& builder) override;
};

}  // namespace PizzaGame::Analytics

ENGINE_TYPE(PizzaGame::Analytics::AnalyticsLifetimeScope, "PizzaGame.Analytics", "AnalyticsLifetimeScope");
