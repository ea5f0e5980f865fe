#pragma once
// The local time zone, as the offset of local time from UTC at a given UTC
// instant. Production asks the C library for the machine's zone (so daylight
// saving applies per instant); tests set a fixed offset or their own rule.
// RuntimeReset restores the machine's zone.
#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

class TimeZone {
public:
    using OffsetSource = std::function<TimeSpan(DateTime utc)>;

    // Local time minus UTC at that instant (its kind is ignored).
    static TimeSpan GetUtcOffset(DateTime utc);

    // Within ±14 hours, else ArgumentOutOfRangeException.
    static void SetFixedOffset(TimeSpan offset);
    // Null restores the machine's zone.
    static void SetSource(OffsetSource source);
    // The machine's zone through the C library (localtime_r), whatever is installed.
    static TimeSpan MachineUtcOffset(DateTime utc);
};

}  // namespace engine
