#pragma once
// A date and time of day in ticks of 100 ns since 0001-01-01 00:00:00, with a
// kind that says whether it is UTC, local or unspecified. Equality and order
// look at the ticks only, as the platform the game was written for did.
//
// Local time comes from the engine's TimeZone, the current time from its
// Clock; both are injectable. ToLocalTime takes an unspecified value as UTC,
// ToUniversalTime takes it as local. Any result outside 0001..9999 throws
// ArgumentOutOfRangeException, except the two time-zone conversions, which
// clamp to MinValue/MaxValue.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();    // UtcNow in local time
    static DateTime Today();  // the local date, at midnight

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, Unchecked{}); }

    // Unix time. The From* results are UTC; the To* ones count from the epoch on
    // the raw value (a local value is not converted first) and round toward
    // negative infinity.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{}); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The fractional Add* round to the nearest tick.
    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime Subtract(TimeSpan value) const { return Add(value.Negate()); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // "MM/dd/yyyy HH:mm:ss", the invariant culture's general form.
    std::string ToString() const;
    // "o" (round trip: yyyy-MM-ddTHH:mm:ss.fffffffK), "s" (yyyy-MM-ddTHH:mm:ss), or a
    // custom format of y, M, d, H, m, s and f runs, K, quoted literals and
    // backslash escapes (other characters are copied). Specifiers this engine
    // does not implement (names of months and days, h, t, z, g, F) throw FormatException.
    std::string ToString(std::string_view format) const;

    // ISO 8601: yyyy-MM-dd, optionally followed by T (or a space) and HH:mm,
    // HH:mm:ss or HH:mm:ss.f (1 to 7 digits), then optionally Z or an offset
    // (+hh:mm, +hhmm, +hh). As the round-trip form reads: Z gives a UTC value,
    // an offset a local one (converted), none an unspecified one.
    // Parse throws FormatException.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::UnixEpoch{UnixEpochTicks, DateTimeKind::Utc, Unchecked{}};

}  // namespace engine

template <>
struct std::hash<engine::DateTime> {
    std::size_t operator()(engine::DateTime value) const noexcept { return std::hash<std::int64_t>{}(value.Ticks()); }
};
