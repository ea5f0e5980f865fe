/*
 * Checks how a time span is built, split into parts, rounded, added, compared and printed.
 * Everything rests on a whole number of ticks of 100 nanoseconds, so expected values are given as
 * tick counts or as spans built from whole components. The tests share no state and need no
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"

namespace engine {
namespace {

TEST(TimeSpan, SplitsIntoSignedComponentsAndTotals) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
        double totalSeconds;
    };
    for (const Case& c : {
             // The total of the first case is 86400 + 7200 + 180 + 4 + 0.005 = 93784.005 seconds.
             // Parts that are too large carry over: 90 seconds become 1 minute 30, and 25 hours
             // become 1 day 1 hour. The last case is one tick short of a millisecond, so each part
             // is 0 while the total is not.
             Case{TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5, 93784.005},
             Case{TimeSpan(0, 0, 90), 0, 0, 1, 30, 0, 90.0},
             Case{TimeSpan(-1, -2, -3, -4, -5), -1, -2, -3, -4, -5, -93784.005},
             Case{TimeSpan(25, 0, 0), 1, 1, 0, 0, 0, 90000.0},
             Case{TimeSpan(9'999), 0, 0, 0, 0, 0, 0.0009999},
         }) {
        EXPECT_EQ(c.span.Days(), c.days) << c.span.ToString();
        EXPECT_EQ(c.span.Hours(), c.hours) << c.span.ToString();
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.span.ToString();
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.span.ToString();
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds) << c.span.ToString();
        EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds) << c.span.ToString();
    }
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1).TotalMilliseconds(), 60000.0);
}

TEST(TimeSpan, FactoriesRoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);   // half a tick rounds away from zero
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00005).Ticks(), -1);
    // This is 12345.6 ticks, so rounding gives 12346 where cutting off would give 12345.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.23456).Ticks(), 12'346);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    EXPECT_EQ(TimeSpan::FromMinutes(-2.5), -TimeSpan(0, 2, 30));
}

TEST(TimeSpan, ValuesBeyondTheRangeOrNotANumberThrow) {
    EXPECT_THROW(TimeSpan::FromDays(1e20), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), ArgumentOutOfRangeException);
    // The negative side of a 64-bit tick count reaches one tick further than the positive side, so
    // MinValue has no counterpart.
    EXPECT_THROW(-TimeSpan::MinValue, ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0, 0, 0).Add(TimeSpan(1'000'000'000, 0, 0, 0, 0)), ArgumentOutOfRangeException);
    // The range ends at 10675199 days and a fraction, so the constructor itself has to refuse 20
    // million days.
    EXPECT_THROW(TimeSpan(20'000'000, 0, 0, 0, 0), ArgumentOutOfRangeException);
}

TEST(TimeSpan, AddsSubtractsAndCompares) {
    TimeSpan a = TimeSpan::FromSeconds(90), b = TimeSpan::FromSeconds(30);
    EXPECT_EQ(a + b, TimeSpan(0, 2, 0));
    // 30 - 90 is -60 seconds, which is minus one minute; Duration below drops the sign.
    EXPECT_EQ(b - a, TimeSpan(0, -1, 0));
    EXPECT_EQ((b - a).Duration(), TimeSpan(0, 1, 0));
    EXPECT_LT(b, a);
    EXPECT_GT(TimeSpan::Zero, -b);
    a += b;
    EXPECT_EQ(a, TimeSpan::FromMinutes(2));
}

TEST(TimeSpan, PrintsDaysClockAndFraction) {
    EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
    // The fraction is printed in ticks with seven digits, so 5 milliseconds are 0050000. Days and
    // fraction are left out when they are zero.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    // Both parts are negative, but the sign is printed once, in front.
    EXPECT_EQ(TimeSpan(0, -1, -30).ToString(), "-00:01:30");
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}

}  // namespace
}  // namespace engine
