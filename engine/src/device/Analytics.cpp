/*
 * Queues analytics events and sends them in batches to a replaceable backend. TrackEvent merges
 * the shared super properties with the event's own and adds the result to the pending list. The
 * list is flushed when it reaches MaxBatchSize, by a LateTick hook once the interval has passed,
 * or on an explicit Flush. The hook is installed on first use of the state.
 */
#include "engine/device/Analytics.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameHooks.h"

namespace engine {
namespace {

struct State {
    JsonValue superProperties = JsonValue::object();
    std::vector<AnalyticsEvent> pending;
    std::shared_ptr<IAnalyticsBackend> backend = std::make_shared<LogAnalyticsBackend>();
    float flushInterval = 0.0f;
    float sinceFlush = 0.0f;
};

State& Current() {
    static State& state = []() -> State& {
        State& s = RuntimeReset::Keep<State>();
        // Frame hooks outlive resets, so the hook is added once and reads the state.
        FrameHooks::Add(FramePhase::LateTick, [&s] {
            // Unscaled time keeps flushing while the game is paused. It also builds up while
            // nothing is pending, so an event after a long idle spell goes out at the next
            // LateTick.
            s.sinceFlush += Time::unscaledDeltaTime;
            if (!s.pending.empty() && s.sinceFlush >= s.flushInterval) Analytics::Flush();
        });
        return s;
    }();
    return state;
}

}  // namespace

JsonValue AnalyticsEvent::ToJson() const {
    JsonValue json = JsonValue::object();
    json["event"] = name;
    json["properties"] = properties;
    return json;
}

void LogAnalyticsBackend::Send(std::vector<AnalyticsEvent> batch) {
    for (AnalyticsEvent& event : batch) {
        // contains is checked first because operator[] would add the missing key. The batch is
        // held by value, so masking changes only this backend's copy.
        if (event.properties.is_object())
            for (const char* name : HiddenProperties)
                if (event.properties.contains(name)) event.properties[name] = "<hidden>";
        // The replace handler substitutes invalid UTF-8, where the default one would throw.
        Debug::Log("[Analytics] " + event.name + " " +
                   event.properties.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
    }
}

void Analytics::TrackEvent(const std::string& name, const JsonValue& properties) {
    State& s = Current();
    AnalyticsEvent event{name, s.superProperties};
    if (properties.is_object()) {
        // Written over the super properties, so the event's own value wins on a shared key.
        for (const auto& [key, value] : properties.items()) event.properties[key] = value;
    } else if (!properties.is_null()) {
        Debug::LogErrorFormat("[Analytics] the properties of {0} are not a JSON object; they are left out", name);
    }
    s.pending.push_back(std::move(event));
    if (static_cast<int>(s.pending.size()) >= MaxBatchSize) Flush();
}

void Analytics::RegisterSuperProperties(const JsonValue& properties) {
    if (!properties.is_object()) {
        Debug::LogError("[Analytics] super properties must be a JSON object; they are ignored");
        return;
    }
    State& s = Current();
    for (const auto& [key, value] : properties.items()) s.superProperties[key] = value;
}

void Analytics::UnregisterSuperProperty(const std::string& name) { Current().superProperties.erase(name); }

const JsonValue& Analytics::SuperProperties() { return Current().superProperties; }

void Analytics::Flush() {
    State& s = Current();
    s.sinceFlush = 0.0f;
    if (s.pending.empty()) return;
    std::vector<AnalyticsEvent> batch;
    // Emptied before sending, so events tracked by the backend meanwhile start the next batch
    // instead of joining or repeating this one.
    batch.swap(s.pending);
    auto backend = s.backend;  // a backend may replace itself while sending
    backend->Send(std::move(batch));
}

int Analytics::PendingCount() { return static_cast<int>(Current().pending.size()); }

void Analytics::SetBackend(std::shared_ptr<IAnalyticsBackend> backend) {
    // Null restores the logging backend, so Flush can call backend without a check.
    Current().backend = backend ? std::move(backend) : std::make_shared<LogAnalyticsBackend>();
}

// Zero, negative and NaN all become 0, which flushes at every LateTick with pending events.
void Analytics::SetFlushInterval(float seconds) { Current().flushInterval = seconds > 0.0f ? seconds : 0.0f; }

}  // namespace engine
