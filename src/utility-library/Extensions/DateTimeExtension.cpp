/*
 * Converts dates to Unix seconds by tick arithmetic, and back through the engine's date type.
 */
#include "utility-library/Extensions/DateTimeExtension.h"

#include "engine/core/TimeSpan.h"

namespace OstrelCore::Utils::Extensions::DateTimeExtension {

std::int64_t UnixTime(const engine::DateTime& date) {
    const double seconds = static_cast<double>(date.Ticks() - engine::DateTime::UnixEpochTicks) /
                           static_cast<double>(engine::TimeSpan::TicksPerSecond);
    // The cast drops the fraction toward zero: 1.5 seconds before the epoch gives -1, not -2.
    return static_cast<std::int64_t>(seconds);
}

engine::DateTime ToDateTime(std::int64_t intDate) { return engine::DateTime::FromUnixTimeSeconds(intDate); }

}  // namespace OstrelCore::Utils::Extensions::DateTimeExtension
