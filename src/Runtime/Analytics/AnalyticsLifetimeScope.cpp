/*
 * Keeps the scope's object across scene loads and tells the container how to build the analytics
 * objects.
 */
#include "Runtime/Analytics/AnalyticsLifetimeScope.h"

#include <memory>

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Analytics/EventDataService.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/GameObject.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace PizzaGame::Analytics {

void AnalyticsLifetimeScope::Awake() {
    engine::LifetimeScope::Awake();
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AnalyticsLifetimeScope::Configure(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(std::make_shared<OstrelCore::Utils::InternetConnection::InternetChecker>());
    builder.RegisterInstance(_analyticsConfig.get());
    // One shared instance matters: each EventDataService loads its own record and saves it under
    // the same key, so two would overwrite each other's changes.
    builder.Register<EventDataService>(engine::Lifetime::Singleton);
    builder.RegisterEntryPoint<AnalyticsController>();
}

}  // namespace PizzaGame::Analytics
