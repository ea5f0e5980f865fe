/*
 * Checks DateTime as a count of ticks since 0001-01-01 with a kind attached: calendar arithmetic,
 * range limits, local and UTC conversion, Unix time, formatting and parsing. Equality ignores the
 * kind, so tests that care about it compare Kind() separately. Conversions read a process-wide
 * time zone and the current time comes from the process-wide Clock; tests therefore fix the offset
 * or install a ManualClock before converting, and the fixture resets both sides of each test.
 * Tables of cases cover the boundaries, while seeded random values cover the range between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/SystemRandom.h"
#include "engine/core/TimeZone.h"

namespace engine {
namespace {

constexpr auto Utc = DateTimeKind::Utc;
constexpr auto Local = DateTimeKind::Local;
constexpr auto Unspecified = DateTimeKind::Unspecified;

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { RuntimeReset::ResetAll(); }
    void TearDown() override { RuntimeReset::ResetAll(); }
};

TEST_F(DateTimeTest, KnowsTheCalendar) {
    struct Case {
        int year, month, day;
        DayOfWeek dayOfWeek;
        int dayOfYear;
        std::int64_t ticks;
    };
    // The rows sit where leap rules tend to break. Neighbouring days differ by 864,000,000,000
    // ticks, as 400-12-31 and 401-01-01 do. The last day of a 400-year cycle is a trap: its day
    // index 146096 divided by the 36524 days of a plain century gives 4, one century too many. In
    // 2100 day 59 is followed directly by March 1 as day 60, because that year has no February 29.
    for (const Case& c : {
             Case{1, 1, 1, DayOfWeek::Monday, 1, 0},
             Case{400, 12, 31, DayOfWeek::Sunday, 366, 126226944000000000},
             Case{401, 1, 1, DayOfWeek::Monday, 1, 126227808000000000},
             Case{1600, 12, 31, DayOfWeek::Sunday, 366, 504910368000000000},
             Case{1900, 3, 1, DayOfWeek::Thursday, 60, 599317056000000000},
             Case{1970, 1, 1, DayOfWeek::Thursday, 1, 621355968000000000},
             Case{2000, 2, 29, DayOfWeek::Tuesday, 60, 630873792000000000},
             Case{2023, 12, 31, DayOfWeek::Sunday, 365, 638395776000000000},
             Case{2024, 2, 29, DayOfWeek::Thursday, 60, 638447616000000000},
             Case{2024, 12, 31, DayOfWeek::Tuesday, 366, 638712000000000000},
             Case{2100, 2, 28, DayOfWeek::Sunday, 59, 662430528000000000},
             Case{2100, 3, 1, DayOfWeek::Monday, 60, 662431392000000000},
             Case{9999, 12, 31, DayOfWeek::Friday, 365, 3155378112000000000},
         }) {
        DateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.Ticks(), c.ticks) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        // The way back starts from the ticks alone, so an error that cancels out in one direction
        // still shows.
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
    }
}

TEST_F(DateTimeTest, KnowsLeapYearsAndMonthLengths) {
    struct Case {
        int year;
        bool leap;
        int february;
    };
    // Centuries are leap years only when divisible by 400: 1600 and 2000 are, 1900 and 2100 are
    // not.
    for (Case c : {Case{2024, true, 29}, Case{2023, false, 28}, Case{2000, true, 29}, Case{2100, false, 28},
                   Case{1900, false, 28}, Case{1600, true, 29}, Case{1, false, 28}, Case{9999, false, 28}}) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.february) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    // Year 0 and month 13 throw instead of giving an answer, since the calendar here starts at
    // year 1.
    EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, RejectsDatesAndTimesThatDoNotExist) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    // Each row has a single field out of range and the rest valid, so no other field can be the
    // cause of the exception. Values just past the end, such as hour 24, second 60 or millisecond
    // 1000, are refused and not carried into the next unit.
    for (Case c : {Case{0, 1, 1, 0, 0, 0, 0}, Case{10000, 1, 1, 0, 0, 0, 0}, Case{2023, 2, 29, 0, 0, 0, 0},
                   Case{2100, 2, 29, 0, 0, 0, 0}, Case{2024, 13, 1, 0, 0, 0, 0}, Case{2024, 0, 1, 0, 0, 0, 0},
                   Case{2024, 4, 31, 0, 0, 0, 0}, Case{2024, 1, 0, 0, 0, 0, 0}, Case{2024, 1, 1, 24, 0, 0, 0},
                   Case{2024, 1, 1, 0, 60, 0, 0}, Case{2024, 1, 1, 0, 0, 60, 0}, Case{2024, 1, 1, 0, 0, 0, 1000},
                   Case{2024, 1, 1, -1, 0, 0, 0}}) {
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
                     ArgumentOutOfRangeException)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
    }
    // Valid ticks run from 0 to MaxTicks inclusive; these are the nearest values outside.
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, ComponentsRebuildTheTicksAcrossTheWholeRange) {
    SystemRandom random(12);
    for (int i = 0; i < 3000; ++i) {
        auto ticks = static_cast<std::int64_t>(random.NextDouble() * static_cast<double>(DateTime::MaxTicks));
        DateTime date(ticks);
        DateTime rebuilt(date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second(),
                         date.Millisecond());
        // The constructor goes no finer than milliseconds, so the remainder below 10,000 ticks is
        // added back. For 12,345,678 ticks the parts rebuild 12,340,000 and the remainder is
        // 5,678.
        ASSERT_EQ(rebuilt.Ticks() + ticks % TimeSpan::TicksPerMillisecond, ticks);
        // The date part and the time of day must add up to the full value, including the ticks
        // below a millisecond.
        ASSERT_EQ(date.Date() + date.TimeOfDay(), date);
    }
}

TEST_F(DateTimeTest, LeavingYearsOneToNineThousandNineHundredNinetyNineThrows) {
    // This value lies 9,999 ticks before MaxValue, so adding one millisecond lands exactly one
    // tick beyond the range.
    DateTime last(9999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(DateTime::MaxValue.AddTicks(0), DateTime::MaxValue);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(last.AddDays(1), ArgumentOutOfRangeException);
    EXPECT_THROW(last.AddMilliseconds(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddSeconds(-1), ArgumentOutOfRangeException);
    // A span this large must throw in both directions and not wrap round to a date that looks
    // valid.
    EXPECT_THROW(DateTime(2024, 1, 1) + TimeSpan::MaxValue, ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1) - TimeSpan::MaxValue, ArgumentOutOfRangeException);
    // NaN compares false with any bound, so a plain less-than or greater-than check would let it
    // through. The 1e300 below does not fit a 64-bit integer, so it has to be caught before it is
    // converted to ticks.
    EXPECT_THROW(DateTime(2024, 1, 1).AddDays(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1).AddHours(1e300), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, AddsAndSubtractsKeepingTheKind) {
    DateTime start(2024, 2, 28, 23, 30, 0, Utc);
    DateTime later = start.AddMinutes(45);
    // Crossing midnight on February 28 lands on the 29th because 2024 is a leap year.
    EXPECT_EQ(later, DateTime(2024, 2, 29, 0, 15, 0));
    EXPECT_EQ(later.Kind(), Utc);
    EXPECT_EQ(later - start, TimeSpan(0, 45, 0));
    // One day leads to February 29, 23:30, and the half day adds 12 hours, which gives March 1,
    // 11:30.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 3, 1, 11, 30, 0));
    EXPECT_EQ(start.AddHours(-24), DateTime(2024, 2, 27, 23, 30, 0));
    // 0.00000005 s is half a tick of 100 ns, and the half rounds up to one.
    EXPECT_EQ(start.AddSeconds(0.00000005).Ticks(), start.Ticks() + 1);  // to the nearest tick
    EXPECT_EQ(start.AddMilliseconds(1.5), start + TimeSpan(15'000));
    EXPECT_EQ((start - TimeSpan::FromDays(1)).Date(), DateTime(2024, 2, 27));
    // Equality and order ignore the kind.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, Utc), DateTime(2024, 1, 1, 0, 0, 0, Local));
    EXPECT_LT(DateTime(2024, 1, 1, 0, 0, 0, Local), DateTime(2024, 1, 1, 0, 0, 1, Utc));
}

TEST_F(DateTimeTest, ConvertsToLocalTimeWithAFixedOffsetAcrossADayBoundary) {
    struct Case {
        int offsetMinutes;
        DateTime utc;
        DateTime local;
    };
    // Local time is UTC plus the offset, and each row crosses midnight: 22:30 plus 180 minutes is
    // 01:30 on the leap day, 02:00 minus 300 minutes is 21:00 the day before, and 20:00 plus 330
    // minutes falls in the next year.
    for (const Case& c : {
             Case{180, DateTime(2024, 2, 28, 22, 30, 0, Utc), DateTime(2024, 2, 29, 1, 30, 0)},
             Case{-300, DateTime(2024, 3, 1, 2, 0, 0, Utc), DateTime(2024, 2, 29, 21, 0, 0)},
             Case{330, DateTime(2023, 12, 31, 20, 0, 0, Utc), DateTime(2024, 1, 1, 1, 30, 0)},
         }) {
        // Must come before the conversion and stay unchanged until the way back, since a DateTime
        // carries only its kind and not the offset that was used.
        TimeZone::SetFixedOffset(TimeSpan::FromMinutes(c.offsetMinutes));
        DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local, c.local) << c.offsetMinutes;
        EXPECT_EQ(local.Kind(), Local);
        EXPECT_EQ(local.ToUniversalTime(), c.utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), Utc);
        // Unspecified reads as UTC going local, and as local going UTC.
        EXPECT_EQ(DateTime::SpecifyKind(c.utc, Unspecified).ToLocalTime(), c.local);
        EXPECT_EQ(DateTime::SpecifyKind(c.local, Unspecified).ToUniversalTime(), c.utc);
        // Converting to the kind a value already has changes nothing.
        EXPECT_EQ(c.utc.ToUniversalTime(), c.utc);
        EXPECT_EQ(local.ToLocalTime(), local);
    }
    TimeZone::SetFixedOffset(TimeSpan::FromHours(2));
    // Adding two hours would leave the year 9999; unlike the Add methods, the conversion does not
    // throw here.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);  // clamped at the bound
}

TEST_F(DateTimeTest, NowAndTodayComeFromTheClockInLocalTime) {
    ManualClock clock(DateTime(2024, 12, 31, 23, 0, 0, Utc));
    clock.Install();
    TimeZone::SetFixedOffset(TimeSpan::FromHours(2));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 12, 31, 23, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), Utc);
    // 23:00 UTC plus two hours is already January 1 locally, so Today must give the new year while
    // UtcNow still gives the old one.
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 1, 1, 1, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime::Today().Kind(), Local);
    // The clock installed earlier is still the one being read: 23:00 plus 90 minutes is 00:30 the
    // next day.
    clock.Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 1, 1, 0, 30, 0));
}

TEST_F(DateTimeTest, ConvertsToAndFromUnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1709164800), DateTime(2024, 2, 29));
    // 1.5 seconds before the epoch, so the second is 58 and the fraction counts upward from it as
    // 500 ms.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1500), DateTime(1969, 12, 31, 23, 59, 58, 500));
    struct Case {
        DateTime date;
        std::int64_t seconds, milliseconds;
    };
    // Whole units are taken by rounding toward the past on both sides of the epoch: 1.9 s gives 1,
    // and -0.5 s gives -1, where plain integer division would give 0. MaxValue loses its last
    // 9,999 ticks in the same way.
    for (const Case& c : {Case{DateTime(1970, 1, 1, 0, 0, 1, 900, Utc), 1, 1900},
                          Case{DateTime(2024, 2, 29, 12, 0, 0, Utc), 1709208000, 1709208000000},
                          Case{DateTime(1969, 12, 31, 23, 59, 59, 500, Utc), -1, -500},  // rounds down
                          Case{DateTime::MinValue, -62135596800, -62135596800000},
                          Case{DateTime::MaxValue, 253402300799, 253402300799999}}) {
        EXPECT_EQ(c.date.ToUnixTimeSeconds(), c.seconds) << c.date.ToString("o");
        EXPECT_EQ(c.date.ToUnixTimeMilliseconds(), c.milliseconds) << c.date.ToString("o");
    }
    // The last second of year 9999 is accepted; one more second, or one second before year 1,
    // throws.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), ArgumentOutOfRangeException);
    // Scaling this value to ticks would overflow 64 bits, so the range has to be checked before
    // the multiplication.
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MAX), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, FormatsTheRoundTripAndCustomForms) {
    TimeZone::SetFixedOffset(TimeSpan::FromMinutes(-150));
    // The constructor supplies the first three fraction digits, 123, and the extra 4,567 ticks
    // supply the other four.
    DateTime utc = DateTime(2024, 2, 29, 13, 45, 30, 123, Utc).AddTicks(4567);
    EXPECT_EQ(utc.ToString("o"), "2024-02-29T13:45:30.1234567Z");
    // SpecifyKind relabels without shifting, so the digits match the line above and only the
    // suffix changes: Z for Utc, the current offset of -150 minutes for Local, nothing for
    // Unspecified.
    EXPECT_EQ(DateTime::SpecifyKind(utc, Local).ToString("o"), "2024-02-29T13:45:30.1234567-02:30");
    EXPECT_EQ(DateTime::SpecifyKind(utc, Unspecified).ToString("O"), "2024-02-29T13:45:30.1234567");
    EXPECT_EQ(DateTime::MinValue.ToString("o"), "0001-01-01T00:00:00.0000000");
    struct Case {
        const char* format;
        const char* text;
    };
    DateTime date(2024, 3, 5, 7, 8, 9, 45, Utc);
    // Doubled letters pad with zeros and single ones do not. Quoted text and characters after a
    // backslash are copied as they are. A lone letter such as s names a whole standard format, so
    // the percent sign marks a lone d as a custom pattern for the day.
    for (Case c : {Case{"yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"}, Case{"yyyyMMdd", "20240305"},
                   Case{"d/M/yy H:m:s", "5/3/24 7:8:9"}, Case{"HH:mm:ss.fff", "07:08:09.045"},
                   Case{"ss.f", "09.0"}, Case{"yyyy-MM-ddTHH:mm:ssK", "2024-03-05T07:08:09Z"},
                   Case{"'Day' dd \\a\\t HH", "Day 05 at 07"}, Case{"%d", "5"}, Case{"s", "2024-03-05T07:08:09"}}) {
        EXPECT_EQ(date.ToString(c.format), c.text) << c.format;
    }
    EXPECT_EQ(date.ToString(), "03/05/2024 07:08:09");
    // Patterns without support must throw and not leak into the output as plain letters: names of
    // months and days, the 12-hour clock, the zzz offset, more than seven fraction digits, an
    // unclosed quote and an unknown letter.
    for (const char* format : {"MMM", "dddd", "hh:mm", "HH tt", "zzz", "ffffffff", "'open", "x"}) {
        EXPECT_THROW(date.ToString(format), FormatException) << format;
    }
}

TEST_F(DateTimeTest, ParsesIsoTextIntoTheKindItNames) {
    TimeZone::SetFixedOffset(TimeSpan::FromHours(3));
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // No suffix gives Unspecified, Z gives Utc and a numeric offset gives Local. For 23:30+02:00
    // the instant is 21:30 UTC, which at +3 is 00:30 on March 1; 01:00-0130 is 02:30 UTC and so
    // 05:30 local. Spaces around the text are ignored.
    for (const Case& c : {
             Case{"2024-02-29", DateTime(2024, 2, 29), Unspecified},
             Case{"2024-02-29T13:45", DateTime(2024, 2, 29, 13, 45, 0), Unspecified},
             Case{"2024-02-29 13:45:30", DateTime(2024, 2, 29, 13, 45, 30), Unspecified},
             Case{"2024-02-29T13:45:30.5Z", DateTime(2024, 2, 29, 13, 45, 30, 500), Utc},
             Case{"2024-02-29T13:45:30.1234567Z", DateTime(2024, 2, 29, 13, 45, 30, 123).AddTicks(4567), Utc},
             // An offset names an instant; it comes back as local time (+3 here).
             Case{"2024-02-29T23:30:00+02:00", DateTime(2024, 3, 1, 0, 30, 0), Local},
             Case{"2024-02-29T01:00:00-0130", DateTime(2024, 2, 29, 5, 30, 0), Local},
             Case{"2024-02-29T01:00:00+00", DateTime(2024, 2, 29, 4, 0, 0), Local},
             Case{" 0001-01-01T00:00:00Z ", DateTime::MinValue, Utc},
             Case{"9999-12-31T23:59:59.9999999", DateTime::MaxValue, Unspecified},
         }) {
        DateTime parsed = DateTime::Parse(c.text);
        EXPECT_EQ(parsed, c.expected) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
}

TEST_F(DateTimeTest, RejectsTextThatIsNotAnIsoDate) {
    // Some rows have a wrong shape, such as a one-digit month, an hour without minutes, a dot
    // without digits or trailing text. Others are well formed but name no valid value:
    // 0001-01-01T00:00:00+01:00 is an hour before year 1 in UTC, and 9999-12-31T23:00:00-02:00
    // falls in year 10000.
    for (const char* text : {"", "garbage", "2023-02-29T00:00:00Z", "2024-13-01", "2024-02-29T24:00:00",
                             "2024-02-29T10:60:00", "2024-2-29", "2024-02-29T10", "2024-02-29T10:00:00.Z",
                             "2024-02-29T10:00:00.12345678Z", "2024-02-29T10:00:00+25:00", "2024-02-29T10:00:00Zjunk",
                             "0001-01-01T00:00:00+01:00", "9999-12-31T23:00:00-02:00", "20240229"}) {
        // A recognizable starting value, to show that a failed TryParse leaves its output argument
        // untouched.
        DateTime result(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(text, result)) << text;
        EXPECT_EQ(result, DateTime(2000, 1, 1)) << text;
        EXPECT_THROW(DateTime::Parse(text), FormatException) << text;
    }
}

TEST_F(DateTimeTest, TheRoundTripFormParsesBackToTheSameValueAndKind) {
    TimeZone::SetFixedOffset(TimeSpan::FromMinutes(345));
    SystemRandom random(5);
    for (int i = 0; i < 200; ++i) {
        // Keeps a day's distance from both ends of the range. A Local value is written with +05:45
        // and parsed by way of UTC, so a value closer to the start could leave the range on the
        // way.
        auto ticks = static_cast<std::int64_t>(random.NextDouble() * static_cast<double>(DateTime::MaxTicks - 2 * TimeSpan::TicksPerDay)) +
                     TimeSpan::TicksPerDay;
        for (DateTimeKind kind : {Utc, Local, Unspecified}) {
            DateTime value(ticks, kind);
            DateTime parsed = DateTime::Parse(value.ToString("o"));
            ASSERT_EQ(parsed.Ticks(), value.Ticks()) << value.ToString("o");
            ASSERT_EQ(parsed.Kind(), kind) << value.ToString("o");
        }
    }
}

}  // namespace
}  // namespace engine
