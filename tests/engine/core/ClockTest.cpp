/*
 * Checks the replaceable time source behind Clock::UtcNow. A test installs a ManualClock or a
 * function, then reads the time back through Clock. That source is shared by the whole process, so
 * the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { RuntimeReset::ResetAll(); }
    void TearDown() override { RuntimeReset::ResetAll(); }
};

TEST_F(ClockTest, AManualClockMovesOnlyWhenTold) {
    {
        ManualClock clock(DateTime(2030, 6, 1, 12, 0, 0, DateTimeKind::Utc));
        clock.Install();
        EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 6, 1, 12, 0, 0));
        EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 6, 1, 12, 0, 0));
        clock.Advance(TimeSpan::FromSeconds(1.5));
        EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 6, 1, 12, 0, 1, 500));
        clock.Set(DateTime(2031, 1, 1));
    }
    // The installed clock outlives the object that installed it.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2031, 1, 1));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(ClockTest, ASourceValueIsTakenAsUtcWhateverItsKind) {
    Clock::SetSource([] { return DateTime(2024, 5, 5, 5, 5, 5, DateTimeKind::Local); });
    // The digits stay 05:05:05 and no offset is applied; the Local label is simply replaced by
    // Utc.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 5, 5, 5, 5, 5));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(ClockTest, ResetAllRestoresTheSystemClock) {
    ManualClock(DateTime(2001, 1, 1)).Install();
    RuntimeReset::ResetAll();
    std::int64_t system = std::time(nullptr);
    std::int64_t engine = Clock::UtcNow().ToUnixTimeSeconds();
    // The two clocks are read one after the other, hence the few seconds of tolerance; a surviving
    // 2001 clock would be decades off.
    EXPECT_LE(std::abs(engine - system), 5);
}

}  // namespace
}  // namespace engine
