/*
 * Answers what the local offset from UTC is at a given moment. An installed source decides if
 * there is one, otherwise the C library's zone data does; SetFixedOffset is just a source that
 * ignores the moment. A runtime reset goes back to the machine's zone.
 */
#include "engine/core/TimeZone.h"

#include <ctime>
#include <mutex>

#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct ZoneState {
    std::mutex mutex;
    TimeZone::OffsetSource source;  // null: the machine's zone
};

ZoneState& State() {
    static ZoneState& state = RuntimeReset::Keep<ZoneState>([](ZoneState& s) {
        std::lock_guard lock(s.mutex);
        s.source = nullptr;
    });
    return state;
}

}  // namespace

TimeSpan TimeZone::MachineUtcOffset(DateTime utc) {
    auto seconds = static_cast<std::time_t>(utc.ToUnixTimeSeconds());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero;
    // tm_gmtoff counts seconds east of UTC and includes daylight saving, so the result depends on
    // the moment passed in.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

TimeSpan TimeZone::GetUtcOffset(DateTime utc) {
    OffsetSource source;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Copied so that the source runs without the lock and may itself call SetSource.
        source = state.source;
    }
    return source ? source(utc) : MachineUtcOffset(utc);
}

void TimeZone::SetFixedOffset(TimeSpan offset) {
    // Exactly 14 hours either way is accepted.
    if (offset.Duration() > TimeSpan(14, 0, 0)) {
        throw ArgumentOutOfRangeException("The UTC offset must be within plus or minus 14 hours.");
    }
    SetSource([offset](DateTime) { return offset; });
}

void TimeZone::SetSource(OffsetSource source) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.source = std::move(source);
}

}  // namespace engine
