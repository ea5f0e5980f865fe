/*
 * Supplies the current UTC time from the system clock or from a replaceable source. Clock keeps
 * that source behind a mutex, and a runtime reset clears it. ManualClock installs a source that
 * reads a tick count it shares, so Set and Advance change what Clock returns.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <mutex>

#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    Clock::Source source;  // null: the system clock
};

ClockState& State() {
    static ClockState& state = RuntimeReset::Keep<ClockState>([](ClockState& s) {
        std::lock_guard lock(s.mutex);
        s.source = nullptr;
    });
    return state;
}

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Ticks are 100 nanoseconds; floor also rounds down for times before 1970.
    auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

}  // namespace

DateTime Clock::UtcNow() {
    Source source;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Copied under the lock and called outside it, so a source may itself use Clock without
        // deadlock.
        source = state.source;
    }
    if (!source) return SystemUtcNow();
    return DateTime::SpecifyKind(source(), DateTimeKind::Utc);
}

void Clock::SetSource(Source source) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.source = std::move(source);
}

ManualClock::ManualClock(DateTime utc) : ticks_(std::make_shared<std::atomic<std::int64_t>>(utc.Ticks())) {}

void ManualClock::Install() const {
    // The lambda shares ownership of the counter, so it keeps working after this ManualClock is
    // gone.
    Clock::SetSource([ticks = ticks_] { return DateTime(ticks->load(), DateTimeKind::Utc); });
}

void ManualClock::Set(DateTime utc) { ticks_->store(utc.Ticks()); }

// Add throws when the result is out of range, before the store, so the clock then keeps its old
// time.
void ManualClock::Advance(TimeSpan span) { ticks_->store(UtcNow().Add(span).Ticks()); }

DateTime ManualClock::UtcNow() const { return DateTime(ticks_->load(), DateTimeKind::Utc); }

}  // namespace engine
