/*
 * Checks the conversion between DateTime and Unix seconds in both directions, at the epoch, around
 * it and at a known later date, and also past the end of the date range.
 */
#include "utility-library/Extensions/DateTimeExtension.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace OstrelCore::Utils::Extensions {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTimeExtension, UnixTimeTruncatesTowardZeroAndIgnoresTheKind) {
    struct Case {
        DateTime date;
        std::int64_t seconds;
    };
    // Half a second before the epoch is -0.5 s and gives 0, and 1.5 s before it gives -1; rounding
    // down would give -1 and -2. The Local row expects the same number as midnight UTC, so no time
    // zone offset is applied.
    for (const Case& c : {Case{DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0},
                          Case{DateTime(1970, 1, 1, 0, 0, 1, 900, DateTimeKind::Utc), 1},
                          Case{DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc), 0},
                          Case{DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc), -1},
                          Case{DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local), 1704067200}}) {
        EXPECT_EQ(DateTimeExtension::UnixTime(c.date), c.seconds) << c.date.ToString("o");
    }
}

TEST(DateTimeExtension, ToDateTimeIsTheEpochPlusSecondsMarkedUtc) {
    DateTime epoch = DateTimeExtension::ToDateTime(0);
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtension::ToDateTime(1704067200), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // 400 billion seconds is over 12,000 years, which from 1970 lies beyond year 9999.
    EXPECT_THROW(DateTimeExtension::ToDateTime(400'000'000'000LL), engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace OstrelCore::Utils::Extensions
