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
    if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
    return static_cast<double>(seconds);
}

std::optional<DateTime> FromSecondsSince2001(double seconds) {
    if (!std::isfinite(seconds)) return std::nullopt;
    const double ticks = seconds * static_cast<double>(TimeSpan::TicksPerSecond) + static_cast<double>(kTicks2001);
    if (ticks < 0 || ticks >= static_cast<double>(DateTime::MaxTicks)) return std::nullopt;
    return DateTime(static_cast<std::int64_t>(std::round(ticks)), DateTimeKind::Utc).ToLocalTime();
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
