#pragma once
// Where the analytics client sends its events: one batch at a time, in the order
// the events were tracked.
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

namespace engine {

struct AnalyticsEvent {
    std::string name;
    // The super properties registered when the event was tracked, then the
    // event's own properties (which win over a super property of the same name).
    JsonValue properties = JsonValue::object();

    // {"event": name, "properties": {...}}
    JsonValue ToJson() const;
};

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    // Takes a batch of at least one event; from here the backend owns its delivery.
    virtual void Send(std::vector<AnalyticsEvent> batch) = 0;
};

// Writes each event to the engine console: "[Analytics] <name> <properties>".
// Identifying properties are written as "<hidden>": a log may be shared, the
// identifier must not travel with it.
class LogAnalyticsBackend : public IAnalyticsBackend {
public:
    static constexpr const char* HiddenProperties[] = {"distinct_id"};

    void Send(std::vector<AnalyticsEvent> batch) override;
};

}  // namespace engine
