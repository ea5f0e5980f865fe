#pragma once
// The wall clock behind DateTime::UtcNow. Production reads the system clock;
// tests install a ManualClock and move it by hand. RuntimeReset restores the
// system clock. Safe to read from any thread.
#include <atomic>
#include <functional>
#include <memory>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    // Returns the current instant; its kind is ignored and the value taken as UTC.
    using Source = std::function<DateTime()>;

    static DateTime UtcNow();
    // Null restores the system clock.
    static void SetSource(Source source);
};

// A clock that moves only when told to. Installing it is safe even if the
// ManualClock object goes away first: the engine's clock shares its state.
class ManualClock {
public:
    explicit ManualClock(DateTime utc = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));

    // Makes this the engine's clock.
    void Install() const;
    void Set(DateTime utc);
    void Advance(TimeSpan span);
    DateTime UtcNow() const;

private:
    std::shared_ptr<std::atomic<std::int64_t>> ticks_;
};

}  // namespace engine
