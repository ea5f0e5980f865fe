#pragma once
// The date-time conversions the codecs share. Dates are stored in universal
// time as whole seconds from an epoch and read back in local time; a local or
// unspecified value is taken as local time when it is stored.
#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

namespace OstrelCore::Utils::Prefs::Serialization {

// Whole seconds since 1980-01-01 00:00:00 UTC, truncated toward zero and
// saturated to the unsigned 32-bit range: dates before 1980 give 0, dates
// after 2116-02-07 06:28:15 give FFFFFFFF.
std::uint32_t SecondsSince1980(const engine::DateTime& value);
// 1980-01-01 00:00:00 UTC plus the seconds, as local time.
engine::DateTime FromSecondsSince1980(std::uint32_t seconds);

// Whole seconds since 2001-01-01 00:00:00 UTC, rounded toward negative infinity.
double SecondsSince2001(const engine::DateTime& value);
// 2001-01-01 00:00:00 UTC plus the seconds, to the tick nearest their exact
// value, as local time; nothing when the result lies outside the years 1 to
// 9999 or the seconds are not finite.
std::optional<engine::DateTime> FromSecondsSince2001(double seconds);

}  // namespace OstrelCore::Utils::Prefs::Serialization
