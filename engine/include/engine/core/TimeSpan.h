/*
 * Represents a duration as one signed 64-bit tick count, on which equality, ordering and hashing
 * all work directly. The component accessors split that count by integer division and remainder,
 * while the Total accessors express the whole of it in one unit as a double. The arithmetic
 * operators forward to the named methods, so range handling stays in one place.
 */
#pragma once
// A signed duration in ticks of 100 ns. The From* factories round to the
// nearest tick (halves away from zero); a value beyond the range throws
// ArgumentOutOfRangeException, NaN throws ArgumentException.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace engine {

class TimeSpan {
public:
    // Each unit builds on the one before, in 64-bit arithmetic: a day comes to 864,000,000,000
    // ticks, too many for a 32-bit int.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // Only declared here, because a constexpr object of this class cannot be defined until the
    // class is complete.
    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    // Takes raw ticks, so TimeSpan(5) is 500 ns, not five seconds; explicit keeps a plain integer
    // from turning into a duration unnoticed.
    explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    // A fourth argument shifts the meaning of the first: (1, 2, 3) starts with hours, (1, 2, 3, 4)
    // with days.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, truncated toward zero and carrying the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The division drops smaller units and the remainder drops whole days. For minus 90 minutes
    // this gives -1 and Minutes() gives -30, while TotalHours() gives -1.5.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // Converting before dividing keeps the fraction. Beyond 2^53 ticks, about 28.5 years, a double
    // can no longer hold every tick exactly.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Arithmetic that leaves the range throws ArgumentOutOfRangeException.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    // MinValue has no positive counterpart in 64 bits, so its negation is out of range.
    TimeSpan Negate() const;
    TimeSpan Duration() const;  // the absolute value

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    TimeSpan operator-() const { return Negate(); }
    // Add returns a new value and the assignment follows it, so a throw leaves this span
    // unchanged.
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr std::strong_ordering operator<=>(TimeSpan, TimeSpan) = default;

private:
    static TimeSpan Interval(double value, double ticksPerUnit);

    std::int64_t ticks_ = 0;
};

// Being constexpr, these need no start-up code and can be used from other static initialisers.
inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{std::numeric_limits<std::int64_t>::min()};
inline constexpr TimeSpan TimeSpan::MaxValue{std::numeric_limits<std::int64_t>::max()};

}  // namespace engine

template <>
struct std::hash<engine::TimeSpan> {
    // Hashes the same ticks that equality compares, so equal spans get equal hashes, as unordered
    // containers require.
    std::size_t operator()(engine::TimeSpan span) const noexcept { return std::hash<std::int64_t>{}(span.Ticks()); }
};
