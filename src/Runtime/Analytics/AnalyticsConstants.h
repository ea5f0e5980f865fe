/*
 * Names the storage keys and the tracked events in one place for EventDataService and
 * AnalyticsController.
 */
#pragma once
// Keys and event names of the game's analytics.
namespace PizzaGame::Analytics {

// Changing a key cuts off what earlier runs stored under the old one; with a new DeviceId key, for
// instance, a new id would be generated.
struct AnalyticsConstants {
    static constexpr const char* UserPrefKey = "user_pref";
    static constexpr const char* UserPropertyPrefsKey = "user_prop";
    static constexpr const char* TempEventsPrefsKey = "test_events";
    static constexpr const char* DeviceId = "device_id";
};

struct EventNames {
    static constexpr const char* LaunchFirstTimeEvent = "launch_first_time";
    static constexpr const char* SessionStartEvent = "session_start";
};

}  // namespace PizzaGame::Analytics
