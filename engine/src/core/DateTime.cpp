/*
 * Represents a moment as a count of ticks from 0001-01-01 plus a kind, and converts it to and from
 * calendar fields, Unix time, local time and text. DateToTicks and SplitDate are the two
 * directions of the calendar arithmetic, and the field getters, formatting and parsing build on
 * them. Current time comes from Clock and offsets from TimeZone. Out-of-range input throws in
 * constructors and additions, makes parsing fail, and is clamped in time zone conversions.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TimeZone.h"

namespace engine {
namespace {

// Entry m - 1 is the number of days before month m, and entry m the number up to its end. The
// thirteenth entry lets December be handled like the other months.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Leap days included: 400 * 365 + 97, then 100 * 365 + 24, then 4 * 365 + 1.
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;

[[noreturn]] void ThrowUnrepresentable() {
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
}

[[noreturn]] void ThrowBadDateTime() {
    throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
}

bool ValidDate(int year, int month, int day) {
    // Year and month are tested before DaysInMonth, which throws on bad values; the short circuit
    // keeps this a plain true or false.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// Counts whole days before the date. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 gives 730119
// days before the year, and 60 for January and February makes 730179. The month indexes the table
// unchecked, so callers validate first.
std::int64_t DateToTicks(int year, int month, int day) {
    const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    std::int64_t y = year - 1;
    std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

bool ValidTime(int hour, int minute, int second, int millisecond) {
    // Upper bounds are exclusive, so 24:00 and a leap second of 60 are refused.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

struct DateParts {
    int year, month, day, dayOfYear;
};

// The Gregorian calendar from day 0 = 0001-01-01, by 400-, 100-, 4- and 1-year cycles.
DateParts SplitDate(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    // Four centuries of 36524 days fall one day short of the cycle, so day 146096 divides to 4.
    // Held at 3, it leaves 36524 days, which the steps below resolve to 0400-12-31.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    // Same case for four years: day 1460 divides to 4, but it is day 366 of year 4, not the start
    // of year 5.
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    DateParts parts{};
    parts.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    parts.dayOfYear = static_cast<int>(n) + 1;
    // The fourth year of a block is leap unless it ends a century, which is block 24, and that
    // century is not the last of its 400 years. Year 100 is thus common and year 400 leap.
    bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    // n is below the table's last entry, so the search stops by month 12.
    int month = 1;
    while (n >= days[month]) ++month;
    parts.month = month;
    parts.day = static_cast<int>(n) - days[month - 1] + 1;
    return parts;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division cuts toward zero; a remainder with differing signs means the true quotient lies
    // one lower, so -1 / 10 gives -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Used where an offset may push a time near either end of the range past it: the result stops at
// the limit instead of throwing.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0) ticks = 0;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks, kind);
}

// Adds `value` units of `ticksPerUnit`, rounded to the nearest tick.
DateTime AddUnits(const DateTime& date, double value, double ticksPerUnit) {
    double ticks = std::round(value * ticksPerUnit);
    // Also keeps the cast below within 64 bits. The exact limit, which depends on the date, is
    // left to AddTicks.
    if (!(std::abs(ticks) <= static_cast<double>(DateTime::MaxTicks))) ThrowUnrepresentable();  // NaN too
    return date.AddTicks(static_cast<std::int64_t>(ticks));
}

// ---- Formatting ----

void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    char buffer[32];
    // minDigits pads with zeros and does not shorten: year 2024 with 3 still gives 2024.
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, static_cast<long long>(value));
    out += buffer;
}

void AppendOffset(std::string& out, TimeSpan offset) {
    out += offset < TimeSpan::Zero ? '-' : '+';
    // The sign is already written, so hours and minutes are split from the absolute value: -210
    // minutes becomes -03:30. A zero offset is written +00:00, and seconds are dropped.
    std::int64_t minutes = std::abs(offset.Ticks()) / TimeSpan::TicksPerMinute;
    AppendNumber(out, minutes / 60, 2);
    out += ':';
    AppendNumber(out, minutes % 60, 2);
}

void AppendKind(std::string& out, const DateTime& value) {
    switch (value.Kind()) {
        case DateTimeKind::Utc: out += 'Z'; break;
        // The offset is found by converting to UTC and subtracting, so it is the one in force at
        // that moment.
        case DateTimeKind::Local: AppendOffset(out, value - value.ToUniversalTime()); break;
        case DateTimeKind::Unspecified: break;
    }
}

[[noreturn]] void ThrowUnsupported(char specifier) {
    throw FormatException(std::string("The date and time format specifier '") + specifier + "' is not supported.");
}

// Reads the format as runs of one repeated character, where the run length sets the width. Each
// case may change run to say how much of the format it used. Characters without a meaning are
// copied as they are.
std::string FormatCustom(const DateTime& value, std::string_view format) {
    std::string out;
    DateParts date = SplitDate(value.Ticks());
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        auto count = static_cast<int>(run);
        switch (c) {
            case 'y':
                // For 2005, y gives 5 and yy gives 05; three or more letters give the full year.
                if (count <= 2) AppendNumber(out, date.year % 100, count);
                else AppendNumber(out, date.year, count);
                break;
            case 'M':
                // Three or more letters would ask for a month name, which is refused; the same
                // goes for day names below.
                if (count > 2) ThrowUnsupported(c);
                AppendNumber(out, date.month, count);
                break;
            case 'd':
                if (count > 2) ThrowUnsupported(c);
                AppendNumber(out, date.day, count);
                break;
            case 'H': AppendNumber(out, value.Hour(), count >= 2 ? 2 : 1); break;
            case 'm': AppendNumber(out, value.Minute(), count >= 2 ? 2 : 1); break;
            case 's': AppendNumber(out, value.Second(), count >= 2 ? 2 : 1); break;
            case 'f': {
                if (count > 7) throw FormatException("Input string was not in a correct format.");
                std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
                // Starts from seven digits and cuts, without rounding: with fff, 1234567 is
                // divided four times and gives 123.
                for (int k = count; k < 7; ++k) fraction /= 10;
                AppendNumber(out, fraction, count);
                break;
            }
            case 'K':
                for (int k = 0; k < count; ++k) AppendKind(out, value);
                break;
            case '\'':
            case '"': {
                std::size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) {
                    throw FormatException("Cannot find a matching quote character for the character '" +
                                          std::string(1, c) + "'.");
                }
                out.append(format.substr(i + 1, end - i - 1));
                // Covers both quotes and the text between, replacing the counted run. Letters
                // inside are thus not read as specifiers, and 'T' uses three characters.
                run = end - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) throw FormatException("Input string was not in a correct format.");
                out += format[i + 1];
                // Uses the backslash and one character after it, so two backslashes write one.
                run = 2;
                break;
            case '%':  // marks a one-letter custom format; writes nothing itself
                run = 1;
                break;
            case 'h':
            case 't':
            case 'z':
            case 'g':
            // Refused instead of copied as text, so a format that relies on them fails visibly.
            // The call does not return, so it cannot fall into the default case.
            case 'F': ThrowUnsupported(c);
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

// ---- Parsing ----

class Reader {
public:
    // Holds a view, so the text must outlive the reader. A failed read may already have moved the
    // position; ParseIso gives up at that point and does not retry.
    explicit Reader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++pos_;
        return true;
    }
    // Exactly `digits` decimal digits.
    bool Number(int digits, int& value) {
        value = 0;
        for (int k = 0; k < digits; ++k) {
            if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') return false;
            value = value * 10 + (text_[pos_++] - '0');
        }
        return true;
    }
    // One to seven digits of a second, as ticks.
    bool Fraction(std::int64_t& ticks) {
        int digits = 0;
        ticks = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // An eighth digit is finer than a tick and fails the parse instead of being cut off.
            if (++digits > 7) return false;
            ticks = ticks * 10 + (text_[pos_++] - '0');
        }
        // Scales short fractions up to ticks: .5 reads as 5 and becomes 5,000,000. A separator
        // with no digits after it fails.
        for (int k = digits; k < 7; ++k) ticks *= 10;
        return digits > 0;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Accepts a date, then optionally a time whose seconds may be left out, then optionally Z or an
// offset. The result is assigned only on success, so a failed parse leaves the caller's value as
// it was.
bool ParseIso(std::string_view text, DateTime& result) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    Reader in(text);
    int year, month, day, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    // Digit counts are exact, so 2024-3-1 is refused.
    if (!in.Number(4, year) || !in.Take('-') || !in.Number(2, month) || !in.Take('-') || !in.Number(2, day)) return false;
    if (!ValidDate(year, month, day)) return false;
    if (in.Take('T') || in.Take(' ')) {
        if (!in.Number(2, hour) || !in.Take(':') || !in.Number(2, minute)) return false;
        if (in.Take(':')) {
            if (!in.Number(2, second)) return false;
            if ((in.Take('.') || in.Take(',')) && !in.Fraction(fraction)) return false;
        }
        if (!ValidTime(hour, minute, second, 0)) return false;
    }
    // The fraction is added as ticks because milliseconds would lose its last four digits.
    std::int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0) + fraction;
    if (in.Take('Z')) {
        if (!in.AtEnd()) return false;
        result = DateTime(ticks, DateTimeKind::Utc);
        return true;
    }
    if (in.Peek('+') || in.Peek('-')) {
        int sign = in.Take('-') ? -1 : 1;
        in.Take('+');
        int offsetHours, offsetMinutes = 0;
        if (!in.Number(2, offsetHours)) return false;
        // Allows +05, +05:30 and +0530; after a colon the minutes are required.
        if (in.Take(':')) {
            if (!in.Number(2, offsetMinutes)) return false;
        } else if (!in.AtEnd() && !in.Number(2, offsetMinutes)) {
            return false;
        }
        if (!in.AtEnd() || offsetHours > 14 || offsetMinutes > 59) return false;
        // An offset is how far the written time is ahead of UTC, so it is subtracted: 12:00+02:00
        // is 10:00 UTC.
        std::int64_t utc = ticks - sign * (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
        // The shift can leave the range: 0001-01-01T00:00+01:00 would fall before tick 0 and
        // fails.
        if (utc < 0 || utc > DateTime::MaxTicks) return false;
        // Converted to this machine's zone, so the instant is kept but the offset in the text is
        // not.
        result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
        return true;
    }
    if (!in.AtEnd()) return false;
    // With no zone in the text, the kind stays Unspecified and no conversion is made.
    result = DateTime(ticks, DateTimeKind::Unspecified);
    return true;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day) : DateTime(year, month, day, 0, 0, 0, 0) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Must come before DateToTicks, which would index its month table with whatever it is given.
    if (!ValidDate(year, month, day)) ThrowBadDateTime();
    if (!ValidTime(hour, minute, second, millisecond)) {
        throw ArgumentOutOfRangeException("Hour, Minute, Second or Millisecond parameters describe an un-representable DateTime.");
    }
    ticks_ = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond);
}

// Now and Today also start here, so a source set on Clock changes all three.
DateTime DateTime::UtcNow() { return Clock::UtcNow(); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    // A century year needs a multiple of 400: 1900 is common, 2000 is leap.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    // February 2024 is 60 - 31, so 29.
    return days[month] - days[month - 1];
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t min = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before the multiplication, so the product cannot overflow; the millisecond version
    // does the same.
    if (seconds < min || seconds > max) {
        throw ArgumentOutOfRangeException("Valid values are between -62135596800 and 253402300799, inclusive.");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t min = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < min || milliseconds > max) {
        throw ArgumentOutOfRangeException("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

// Rounds down, so half a second before 1970 is -1 and not 0.
std::int64_t DateTime::ToUnixTimeSeconds() const { return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond); }

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

int DateTime::Year() const { return SplitDate(ticks_).year; }
int DateTime::Month() const { return SplitDate(ticks_).month; }
int DateTime::Day() const { return SplitDate(ticks_).day; }
int DateTime::DayOfYear() const { return SplitDate(ticks_).dayOfYear; }

::engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Both sides are checked before adding, so the sum cannot overflow.
    if (value > MaxTicks - ticks_ || value < -ticks_) ThrowUnrepresentable();
    // The range was checked just above, so the constructor that skips the check is used.
    return DateTime(ticks_ + value, kind_, Unchecked{});
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
DateTime DateTime::AddMilliseconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerDay); }

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // An Unspecified value is read as UTC here, while ToUniversalTime reads it as local. The kind
    // decides the direction, so calling either method twice shifts the time only once.
    TimeSpan offset = TimeZone::GetUtcOffset(DateTime(ticks_, DateTimeKind::Utc, Unchecked{}));
    return Clamped(ticks_ + offset.Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC instant, which is not known yet: guess it
    // from the local value read as UTC, then correct once with the guess. A local
    // time that a daylight-saving change skips or repeats maps to one of the
    // instants next to the change.
    TimeSpan guess = TimeZone::GetUtcOffset(Clamped(ticks_, DateTimeKind::Utc));
    // Where a zone drops from +2 to +1 at 01:00 UTC, local 01:30 first guesses +1. That points to
    // 00:30 UTC, where +2 still holds, so the answer becomes 23:30 UTC the day before.
    TimeSpan offset = TimeZone::GetUtcOffset(Clamped(ticks_ - guess.Ticks(), DateTimeKind::Utc));
    return Clamped(ticks_ - offset.Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToString() const { return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    // One character picks a standard format, so a lone custom letter needs a percent sign: %d
    // writes the day, while d throws.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'o':
            // Seven fraction digits keep every tick, and K adds Z, the offset or nothing according
            // to the kind.
            case 'O': return FormatCustom(*this, "yyyy-MM-dd'T'HH:mm:ss.fffffffK");
            case 's': return FormatCustom(*this, "yyyy-MM-dd'T'HH:mm:ss");
            default: throw FormatException("Input string was not in a correct format.");
        }
    }
    return FormatCustom(*this, format);
}

bool DateTime::TryParse(std::string_view text, DateTime& result) { return ParseIso(text, result); }

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!ParseIso(text, result)) {
        // At most 64 characters of the input are quoted, so a huge string does not end up in the
        // message.
        throw FormatException("String '" + std::string(text.substr(0, 64)) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

}  // namespace engine
