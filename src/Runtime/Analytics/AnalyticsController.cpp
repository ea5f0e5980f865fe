/*
 * Runs the start sequence: Init comes first, because it raises the session count tested next and
 * registers the super properties before an event is tracked.
 */
#include "Runtime/Analytics/AnalyticsController.h"

#include "Runtime/Analytics/AnalyticsConstants.h"
#include "engine/device/Analytics.h"

namespace PizzaGame::Analytics {

void AnalyticsController::Initialize() {
    _dataService->Init();
    // Init has just raised the count from 0 to 1 if no earlier start was recorded.
    if (_dataService->Data.Session() == 1) SendEvent(EventNames::LaunchFirstTimeEvent);
    SendEvent(EventNames::SessionStartEvent);
}

void AnalyticsController::SendEvent(const std::string& eventName) { engine::Analytics::TrackEvent(eventName); }

}  // namespace PizzaGame::Analytics
