/*
 * Keeps the analytics record, the device id and two event dictionaries in storage, and builds the
 * analytics super properties from the record and the device. The constructor loads the stored
 * values and then subscribes to AnalyticData's shared Modified event, so from there a setter call
 * on Data also saves the record. Init counts the start, completes the record and registers the
 * properties, in that order, since the properties are read from the record. Dispose ends the
 * subscription.
 */
#include "Runtime/Analytics/EventDataService.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "Runtime/Analytics/AnalyticsConstants.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Guid.h"
#include "engine/device/AndroidJavaClass.h"
#include "engine/device/Analytics.h"
#include "engine/device/SystemInfo.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Application.h"
#include "utility-library/DeviceData/DeviceProperties.h"
#include "utility-library/Extensions/DateTimeExtension.h"
#include "utility-library/Extensions/ListExtensions.h"

namespace PizzaGame::Analytics {

namespace DateTimeExtension = OstrelCore::Utils::Extensions::DateTimeExtension;

// A missing config counts as sandbox, the same as the asset's own default.
EventDataService::EventDataService(engine::Ref<AnalyticsConfig> config)
    : _isSandbox(config ? config->IsSandbox() : true) {
    LoadData();
    AnalyticData::Modified().Add(this, &EventDataService::Modified);
}

void EventDataService::LoadData() {
    _userProperty = _userPrefs.Load(AnalyticsConstants::UserPropertyPrefsKey, std::move(_userProperty));
    _tempEventData = _userPrefs.Load(AnalyticsConstants::TempEventsPrefsKey, std::move(_tempEventData));
    // The optional tells "nothing stored" apart from a stored record that happens to hold default
    // values.
    if (auto stored = _userPrefs.Load(AnalyticsConstants::UserPrefKey, std::optional<AnalyticData>())) {
        Data = std::move(*stored);
        return;
    }
    // Not subscribed yet: the new record is saved by the first change of Init.
    Data = AnalyticData();
    Data.SetAppAllVersion({engine::Application::version});
}

void EventDataService::Init() {
    _playerStorage.emplace("userService");
    // A first start goes from 0 to 1. At the largest int the count stays put instead of wrapping
    // to a negative number, which from_json would refuse at the next load.
    Data.SetSession(engine::Mathf::AddSaturating(Data.Session(), 1));
    std::vector<std::string> versions = Data.AppAllVersion();
    const std::string& version = engine::Application::version;
    // Needs the count just raised, and must precede AddUserProperties, which formats this time.
    if (Data.Session() == 1) Data.SetLaunchFirstTime(DateTimeExtension::UnixTime(engine::DateTime::UtcNow()));
    // With "1.0" stored and "1.1" running, the list becomes "1.0", "1.1"; a version already listed
    // changes nothing, so the order first seen is kept.
    if (std::find(versions.begin(), versions.end(), version) == versions.end()) {
        versions.push_back(version);
        Data.SetAppAllVersion(std::move(versions));
    }
    // On other platforms _os keeps the value it had.
    if (engine::Application::platform == engine::RuntimePlatform::IPhonePlayer)
        _os = "iOS";
    else if (engine::Application::platform == engine::RuntimePlatform::Android)
        _os = "Android";
    _deviceId = GetDeviceId();
    AddUserProperties();
}

// Looks in memory, then in storage, and only then makes an id from the device model and a new
// GUID, which it saves so that later starts find the same one. It opens the storage itself when
// called before Init.
const std::string& EventDataService::GetDeviceId() {
    if (!_deviceId.empty()) return _deviceId;
    if (!_playerStorage) _playerStorage.emplace("userService");
    if (auto stored = _playerStorage->Load(AnalyticsConstants::DeviceId, std::optional<std::string>())) {
        _deviceId = std::move(*stored);
    } else {
        _deviceId = engine::SystemInfo::deviceModel() + "-" + engine::Guid::NewGuid().ToString();
        _playerStorage->Save(AnalyticsConstants::DeviceId, _deviceId);
    }
    return _deviceId;
}

std::string EventDataService::OsVersion() {
    try {
        // The dollar sign joins a nested Java class to its outer class; API level 34 comes back as
        // "34".
        engine::AndroidJavaClass version("android.os.Build$VERSION");
        return std::to_string(version.GetStatic<int>("SDK_INT"));
    } catch (const std::exception& error) {
        // The desktop's normal condition, not something the program recovered from.
        engine::Debug::Log(std::string("[Analytics] The Android SDK level cannot be read (") + error.what() +
                           "); os_version is the operating system's description");
        return engine::SystemInfo::operatingSystem();
    }
}

engine::JsonValue EventDataService::UserProperties() {
    engine::JsonValue properties = engine::JsonValue::object();
    properties["app_language"] = engine::LocalizationManager::CurrentLanguage();
    if (const auto& country = OstrelCore::Utils::DeviceData::DeviceProperties::DeviceCountry)
        properties["mp_country_code"] = *country;
    properties["device_model"] = engine::SystemInfo::deviceModel();
    properties["device_type"] = engine::ToString(engine::SystemInfo::deviceType());
    properties["os_version"] = OsVersion();
    // A time still at 0 reads as 1970-01-01T00:00:00. A time loaded from storage has already
    // passed this conversion in from_json.
    properties["first_launch_date"] = DateTimeExtension::ToDateTime(Data.LaunchFirstTime()).ToString("yyyy-MM-ddTHH:mm:ss");
    properties["current_app_version"] = engine::Application::version;
    const std::vector<std::string>& versions = Data.AppAllVersion();
    // The front is the version seen first, which need not be the lowest number.
    properties["min_app_version"] = versions.empty() ? std::string() : versions.front();
    properties["all_app_versions"] =
        OstrelCore::Utils::Extensions::ListExtensions::GetSingleStringFromList(versions, ", ");
    properties["distinct_id"] = GetDeviceId();
    properties["session"] = Data.Session();
    // Sent as text, not as a JSON boolean.
    properties["sandbox"] = std::string(_isSandbox ? "True" : "False");
    properties["$os"] = _os;
    return properties;
}

void EventDataService::AddUserProperties() {
    engine::JsonValue properties = UserProperties();
    // An unknown country leaves the property without a value.
    if (!properties.contains("mp_country_code")) engine::Analytics::UnregisterSuperProperty("mp_country_code");
    engine::Analytics::RegisterSuperProperties(properties);
}

// The event is shared by all records and does not say which one changed, so a change to another
// AnalyticData also saves this Data.
void EventDataService::Modified() { _userPrefs.Save(AnalyticsConstants::UserPrefKey, Data); }

// The dictionaries are not part of Data, so this setter and SetTempEventData save them under their
// own keys and do not raise Modified.
void EventDataService::SetUserProperty(Dictionary value) {
    _userProperty = std::move(value);
    _userPrefs.Save(AnalyticsConstants::UserPropertyPrefsKey, _userProperty);
}

void EventDataService::SetTempEventData(Dictionary value) {
    _tempEventData = std::move(value);
    _userPrefs.Save(AnalyticsConstants::TempEventsPrefsKey, _tempEventData);
}

void EventDataService::Dispose() {
    // The shared event outlives this service, so a subscription left behind would call into a
    // destroyed object.
    AnalyticData::Modified().Remove(this, &EventDataService::Modified);
    DisposableWithCts::Dispose();
}

}  // namespace PizzaGame::Analytics
