/*
 * Holds the analytics record's setters, its shared change event and its JSON form. A setter stores
 * first and raises Modified afterwards, so a listener reads the new value; from_json fills the
 * members directly and raises nothing, so decoding does not trigger a save.
 */
#include "Runtime/Analytics/AnalyticData.h"

#include <exception>

#include "utility-library/Extensions/DateTimeExtension.h"

namespace PizzaGame::Analytics {

engine::Event<>& AnalyticData::Modified() {
    // Never destroyed: services still unsubscribe while the process ends.
    static auto* modified = new engine::Event<>();
    return *modified;
}

void AnalyticData::SetSession(int value) {
    _session = value;
    Modified().Invoke();
}

void AnalyticData::SetLaunchFirstTime(std::int64_t value) {
    _launchFirstTime = value;
    Modified().Invoke();
}

void AnalyticData::SetAppAllVersion(std::vector<std::string> value) {
    _appAllVersion = std::move(value);
    Modified().Invoke();
}

void to_json(engine::JsonValue& json, const AnalyticData& data) {
    json = engine::JsonValue::object();
    json["_session"] = data._session;
    json["_launchFirstTime"] = data._launchFirstTime;
    json["_isSendAttributions"] = data._isSendAttributions;
    json["_appAllVersion"] = data._appAllVersion;
}

void from_json(const engine::JsonValue& json, AnalyticData& data) {
    // The members are filled before the checks, so when a check throws, data already holds the
    // refused values and must not be used.
    engine::JsonObjectReader reader(json);
    reader.Read("_session", data._session)
        .Read("_launchFirstTime", data._launchFirstTime)
        .Read("_isSendAttributions", data._isSendAttributions)
        .Read("_appAllVersion", data._appAllVersion);
    if (data._session < 0) throw engine::SerializationException("JSON member '_session': a negative count of starts");
    try {
        // The converted date is dropped; the call is made for the exception it throws on a time it
        // cannot represent.
        OstrelCore::Utils::Extensions::DateTimeExtension::ToDateTime(data._launchFirstTime);
    } catch (const std::exception& error) {
        throw engine::SerializationException(std::string("JSON member '_launchFirstTime': ") + error.what());
    }
}

}  // namespace PizzaGame::Analytics
