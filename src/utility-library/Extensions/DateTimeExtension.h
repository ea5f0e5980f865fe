#pragma once
// Dates as Unix seconds (from 1970-01-01 00:00:00 UTC), for the analytics and the
// JSON-RPC request identifiers.
#include <cstdint>

#include "engine/core/DateTime.h"

namespace OstrelCore::Utils::Extensions::DateTimeExtension {

// Whole seconds from the epoch to the date, truncated toward zero (half a
// second before the epoch gives 0). The date's kind is not looked at: a local
// date counts as if it were UTC.
std::int64_t UnixTime(const engine::DateTime& date);
// The epoch plus that many seconds, marked UTC. engine::ArgumentOutOfRangeException
// outside the years 1 to 9999.
engine::DateTime ToDateTime(std::int64_t intDate);

}  // namespace OstrelCore::Utils::Extensions::DateTimeExtension
