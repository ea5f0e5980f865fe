#pragma once
// The analytics client: named events with JSON properties, and super properties
// that every later event carries.
//
// Tracked events wait in a queue that is handed to the backend in batches: at
// the end of a frame (the LateTick phase) once the flush interval has passed
// since the last batch (0 s by default: every frame that tracked something), at
// once when the queue holds MaxBatchSize events, and on Flush. The default
// backend logs (LogAnalyticsBackend); HttpAnalyticsBackend posts the batches to
// an address. Main thread only; RuntimeReset drops the queue, the super
// properties and the backend (back to logging).
#include <memory>
#include <string>

#include "engine/device/AnalyticsBackend.h"
#include "engine/json/JsonValue.h"

namespace engine {

class Analytics {
public:
    static constexpr int MaxBatchSize = 50;

    // Properties must be a JSON object (or null for none); anything else is bad
    // data: an error log, and the event is tracked without them.
    static void TrackEvent(const std::string& name, const JsonValue& properties = JsonValue::object());
    // Merges an object into the super properties; a name registered again takes
    // the new value. Anything but an object is logged as an error and ignored.
    static void RegisterSuperProperties(const JsonValue& properties);
    static void UnregisterSuperProperty(const std::string& name);
    static const JsonValue& SuperProperties();

    // Hands every queued event to the backend now.
    static void Flush();
    static int PendingCount();

    // Null restores the logging backend.
    static void SetBackend(std::shared_ptr<IAnalyticsBackend> backend);
    // Unscaled seconds between frame-end batches; 0 sends at the end of every frame.
    static void SetFlushInterval(float seconds);
};

}  // namespace engine
