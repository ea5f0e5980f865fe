#pragma once
// The analytics scope's entry point: counts the start and registers the super
// properties (EventDataService::Init), then tracks "launch_first_time" on the
// very first start and "session_start" on every start.
#include <memory>
#include <string>

#include "Runtime/Analytics/EventDataService.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"

namespace PizzaGame::Analytics {

class AnalyticsController : public engine::IInitializable {
public:
    using Dependencies = engine::TypeList<std::shared_ptr<EventDataService>>;

    explicit AnalyticsController(std::shared_ptr<EventDataService> dataService)
        : _dataService(std::move(dataService)) {}

    void Initialize() override;
    void SendEvent(const std::string& eventName);

private:
    std::shared_ptr<EventDataService> _dataService;
};

}  // namespace PizzaGame::Analytics

ENGINE_TYPE(PizzaGame::Analytics::AnalyticsController, "PizzaGame.Analytics", "AnalyticsController");
