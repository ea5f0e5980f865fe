/*
 * Converts between DateTime and second counts from two epochs, 1980 as an unsigned 32-bit integer
 * and 2001 as a double. The arithmetic runs on 64-bit universal ticks; local time matters only
 * when a value comes in and when a result goes out.
 */
#include "utility-library/Prefs/Serialization/DateTimeCodec.h"

#include <cmath>

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

const std::int64_t kTicks1980 = DateTime(1980, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks();
const std::int64_t kTicks2001 = DateTime(2001, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks();

std::int64_t UtcTicks(const DateTime& value) {
    return value.Kind() == DateTimeKind::Utc ? value.Ticks() : value.ToUniversalTime().Ticks();
}

}  // namespace

std::uint32_t SecondsSince1980(const DateTime& value) {
    // Division truncates, so a time less than a second before 1980 already gives 0 here; the next
    // line catches the earlier ones.
    const std::int64_t seconds = (UtcTicks(value) - kTicks1980) / TimeSpan::TicksPerSecond;
    if (seconds < 0) return 0;
    if (seconds > 0xFFFFFFFFll) return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(seconds);
}

DateTime FromSecondsSince1980(std::uint32_t seconds) {
    return DateTime(kTicks1980 + static_cast<std::int64_t>(seconds) * TimeSpan::TicksPerSecond, DateTimeKind::Utc)
        .ToLocalTime();
}

double SecondsSince2001(const DateTime& value) {
    const std::int64_t ticks = UtcTicks(value) - kTicks2001;
    std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Turns truncation into flooring: half a second before the epoch has quotient 0 and a negative
    // remainder, so it gives -1.
    if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
    return static_cast<double>(seconds);
}

std::optional<DateTime> FromSecondsSince2001(double seconds) {
    // The years 1 to 9999 lie within 4e11 seconds of 2001. The whole seconds and
    // the fraction become ticks separately, in integers: a double of the ticks
    // since year 1 would be 128 ticks coarse.
    if (!(std::fabs(seconds) < 4e11)) return std::nullopt;  // NaN and infinities too
    const double whole = std::floor(seconds);
    const double fraction = seconds - whole;  // exact
    // Flooring keeps the fraction non-negative before 2001 too: -0.25 splits into -1 and 0.75. The
    // 4e11 bound keeps the product within 64 bits.
    const std::int64_t ticks = kTicks2001 + static_cast<std::int64_t>(whole) * TimeSpan::TicksPerSecond +
                               std::llround(fraction * static_cast<double>(TimeSpan::TicksPerSecond));
    if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
