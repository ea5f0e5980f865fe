/*
 * Checks the offset between UTC and local time, taken from the machine's zone or from a fixed
 * offset that overrides it until a reset. The machine's zone is set through the TZ variable, which
 * belongs to the whole process, so the fixture saves it before each test and restores it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/TimeZone.h"

namespace engine {
namespace {

// Points the C library at a POSIX zone rule for one test and puts the old one back.
class TimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeReset::ResetAll();
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // empty saved_ means that TZ was not set, which differs from being set to an empty text.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        // Makes the C library take in the restored value; a changed TZ alone need not reach all of
        // its time functions.
        tzset();
        RuntimeReset::ResetAll();
    }
    static void UseMachineZone(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(TimeZoneTest, TheMachineZoneGivesTheOffsetOfEachInstant) {
    UseMachineZone("CET-1CEST,M3.5.0,M10.5.0/3");  // +1, +2 from the last Sunday of March
    EXPECT_EQ(TimeZone::GetUtcOffset(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(1));
    EXPECT_EQ(TimeZone::GetUtcOffset(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(2));
    // Summer time starts at 01:00 UTC on 2024-03-31.
    EXPECT_EQ(TimeZone::GetUtcOffset(DateTime(2024, 3, 31, 0, 59, 59, DateTimeKind::Utc)), TimeSpan::FromHours(1));
    EXPECT_EQ(TimeZone::GetUtcOffset(DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(2));

    // Local 14:00 in July less 2 hours is 12:00 UTC, while 12:00 UTC in January plus 1 hour is
    // 13:00 local.
    DateTime summerLocal(2024, 7, 15, 14, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summerLocal.ToUniversalTime(), DateTime(2024, 7, 15, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
}

TEST_F(TimeZoneTest, AFixedOffsetReplacesTheMachineZoneUntilReset) {
    // POSIX rules count hours west of Greenwich as positive, so -3 means three hours ahead of UTC.
    UseMachineZone("<+03>-3");
    DateTime instant(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(TimeZone::GetUtcOffset(instant), TimeSpan::FromHours(3));
    // -210 minutes is -3:30, an offset that is not a whole number of hours.
    TimeZone::SetFixedOffset(TimeSpan::FromMinutes(-210));
    EXPECT_EQ(TimeZone::GetUtcOffset(instant), TimeSpan::FromMinutes(-210));
    EXPECT_EQ(TimeZone::MachineUtcOffset(instant), TimeSpan::FromHours(3));
    RuntimeReset::ResetAll();
    EXPECT_EQ(TimeZone::GetUtcOffset(instant), TimeSpan::FromHours(3));
}

TEST_F(TimeZoneTest, AFixedOffsetBeyondFourteenHoursIsRefused) {
    EXPECT_THROW(TimeZone::SetFixedOffset(TimeSpan::FromHours(14.5)), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeZone::SetFixedOffset(TimeSpan::FromHours(-15)), ArgumentOutOfRangeException);
    // The limit itself is still accepted.
    EXPECT_NO_THROW(TimeZone::SetFixedOffset(TimeSpan::FromHours(-14)));
}

}  // namespace
}  // namespace engine
