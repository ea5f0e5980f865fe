#pragma once
// The persisted analytics record: starts counted, the first start's time (Unix
// seconds, UTC; 0 until set) and every application version seen, in the order
// first seen. Stored as JSON with the members "_session", "_launchFirstTime",
// "_isSendAttributions" (always false) and "_appAllVersion". A stored record
// whose count is negative or whose first start is not a time the calendar holds
// does not decode (engine::SerializationException), like one of the wrong types.
//
// Every change made through a setter raises Modified, one event shared by all
// records, on which the event data service saves its record.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Event.h"
#include "engine/json/JsonObjectReader.h"

namespace PizzaGame::Analytics {

class AnalyticData {
public:
    static engine::Event<>& Modified();

    int Session() const { return _session; }
    void SetSession(int value);
    std::int64_t LaunchFirstTime() const { return _launchFirstTime; }
    void SetLaunchFirstTime(std::int64_t value);
    const std::vector<std::string>& AppAllVersion() const { return _appAllVersion; }
    void SetAppAllVersion(std::vector<std::string> value);
    bool IsSendAttributions() const { return _isSendAttributions; }

    friend void to_json(engine::JsonValue& json, const AnalyticData& data);
    friend void from_json(const engine::JsonValue& json, AnalyticData& data);

private:
    int _session = 0;
    std::int64_t _launchFirstTime = 0;
    bool _isSendAttributions = false;
    std::vector<std::string> _appAllVersion;
};

}  // namespace PizzaGame::Analytics
