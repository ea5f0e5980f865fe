/*
 * Represents a duration as a signed 64-bit count of ticks and refuses results that do not fit. The
 * constructors go through whole milliseconds, the From methods through Interval, and Add and
 * Subtract through overflow-checked integer steps. ToString splits the ticks into days, clock time
 * and fraction.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    // Signed overflow is undefined in C++, so it has to be detected by the builtin and not by
    // looking at the sum afterwards.
    if (__builtin_add_overflow(a, b, &result)) ThrowTooLong();
    return result;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Each term fits in 64 bits; only the sum can leave the range.
    std::int64_t ms = (static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
                       static_cast<std::int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds;
    // The limit is divided instead of multiplying ms, since the product could overflow before it
    // was compared.
    if (ms > std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond ||
        ms < std::numeric_limits<std::int64_t>::min() / TicksPerMillisecond) {
        ThrowTooLong();
    }
    ticks_ = ms * TicksPerMillisecond;
}

// Rounds to the nearest tick, halves away from zero: 2.5 ticks become 3 and -2.5 become -3. NaN is
// refused by its own message, while infinities fail the range check.
TimeSpan TimeSpan::Interval(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double ticks = std::round(value * ticksPerUnit);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0)) ThrowTooLong();
    // The cast is defined only for values in range, so it must come after the check.
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, TicksPerMillisecond); }

TimeSpan TimeSpan::Add(TimeSpan other) const { return TimeSpan(CheckedAdd(ticks_, other.ticks_)); }

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) ThrowTooLong();
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // The minimum is -2^63, whose positive counterpart is one more than the largest 64-bit value.
    if (ticks_ == std::numeric_limits<std::int64_t>::min()) {
        throw ArgumentOutOfRangeException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-ticks_);
}

// Throws for the minimum value, through Negate.
TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue prints too.
    bool negative = ticks_ < 0;
    // Unsigned subtraction wraps, so the minimum gives 2^63 where a signed negation would
    // overflow.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    std::uint64_t days = magnitude / TicksPerDay;
    std::uint64_t rest = magnitude % TicksPerDay;
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
    // Days appear only when there are some: one day, two hours, three minutes and four seconds
    // print as 1.02:03:04, and minus 90 seconds as -00:01:30.
    if (days != 0) length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.", static_cast<unsigned long long>(days));
    length += std::snprintf(buffer + length, sizeof buffer - length, "%02llu:%02llu:%02llu",
                            static_cast<unsigned long long>(rest / TicksPerHour),
                            static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                            static_cast<unsigned long long>(rest / TicksPerSecond % 60));
    if (std::uint64_t fraction = rest % TicksPerSecond; fraction != 0) {
        // Padding keeps the place value: a fraction of 5 ticks prints as .0000005, and a zero
        // fraction is left out.
        std::snprintf(buffer + length, sizeof buffer - length, ".%07llu", static_cast<unsigned long long>(fraction));
    }
    return buffer;
}

}  // namespace engine
