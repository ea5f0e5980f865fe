#pragma once
// The analytics data of the device: the persisted record (sessions, first
// launch, versions), the analytics device identifier and the super properties
// every event carries.
//
// The record lives in PrefsStorage "analytics" under "user_pref" and is saved
// after every change (AnalyticData::Modified). A new record holds the current
// version. Init counts this start, sets the first launch on the first start,
// appends a version not seen before, reads the identifier and registers the
// thirteen super properties with the engine's analytics client.
//
// The identifier ("userService"/"device_id") is the device model, "-" and a
// GUID, made once per installation; it is sent as "distinct_id" and never
// written to the log. The Android SDK level ("os_version") is read through the
// Java bridge; where that fails (on every platform but Android) the failure is
// said once per start as an information line and the engine's operating-system
// text is used, so the properties and the events still go out.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Analytics/AnalyticData.h"
#include "Runtime/Analytics/AnalyticsConfig.h"
#include "engine/di/Dependencies.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/Ref.h"
#include "utility-library/Storage/PrefsStorage.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace PizzaGame::Analytics {

class EventDataService : public OstrelCore::Utils::Threading::DisposableWithCts {
public:
    using Dictionary = std::map<std::string, engine::JsonValue>;
    using Dependencies = engine::TypeList<engine::Ref<AnalyticsConfig>>;

    explicit EventDataService(engine::Ref<AnalyticsConfig> config);

    void Init();
    const std::string& GetDeviceId();
    void AddUserProperties();
    // Saves the record.
    void Modified();
    void Dispose() override;

    AnalyticData Data;

    const Dictionary& UserProperty() const { return _userProperty; }
    void SetUserProperty(Dictionary value);
    const Dictionary& TempEventData() const { return _tempEventData; }
    void SetTempEventData(Dictionary value);

    const std::string& Os() const { return _os; }
    // The super properties as registered by AddUserProperties.
    engine::JsonValue UserProperties();

    // The Android SDK level as text, or the operating-system description where
    // the query fails.
    static std::string OsVersion();

private:
    void LoadData();

    OstrelCore::Utils::Storage::PrefsStorage _userPrefs{"analytics"};
    bool _isSandbox = true;
    std::string _deviceId;
    std::optional<OstrelCore::Utils::Storage::PrefsStorage> _playerStorage;
    Dictionary _userProperty;
    Dictionary _tempEventData;
    std::string _os = "Editor";
};

}  // namespace PizzaGame::Analytics
