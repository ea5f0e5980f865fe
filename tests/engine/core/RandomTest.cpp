/*
 * Checks the static Random generator: its ranges, seeding, saved state and geometric helpers. The
 * generator is a single state shared by the process, and each draw moves it on, so tests seed it
 * or plant a state first and the fixture resets it around each test. Sequences are compared by
 * drawing the same number of values twice from what should be the same state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct Point2 {
    float x, y;
};
struct Point3 {
    float x, y, z;
};

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { RuntimeReset::ResetAll(); }
    void TearDown() override { RuntimeReset::ResetAll(); }

    static std::vector<std::uint32_t> Draw(int count) {
        std::vector<std::uint32_t> values;
        for (int i = 0; i < count; ++i) values.push_back(Random::NextUInt());
        return values;
    }
};

TEST_F(RandomTest, IntRangeExcludesTheMaximumAndReachesBothEnds) {
    Random::InitState(1234);
    struct Case {
        int min, max;
    };
    // The last row covers the lowest int, written as a subtraction because 2147483648 does not fit
    // an int; its range holds one value, which is both minimum and last.
    for (Case c : {Case{0, 2}, Case{-3, 3}, Case{10, 17}, Case{-2147483647 - 1, -2147483647}}) {
        bool sawMin = false, sawLast = false;
        for (int i = 0; i < 2000; ++i) {
            int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            sawMin |= value == c.min;
            sawLast |= value == c.max - 1;
        }
        EXPECT_TRUE(sawMin && sawLast) << c.min << ".." << c.max;
    }
}

TEST_F(RandomTest, IntRangeGivesMinWhenMaxIsNotAboveIt) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-1, -9), -1);
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    // States whose next draw has all 23 value bits set, then none.
    Random::state({0, 1, 1, 0x7FFFF0});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    Random::state({0, 1, 1, 0});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
    Random::state({0, 1, 1, 0x7FFFF0});
    EXPECT_EQ(Random::value(), 1.0f);

    Random::InitState(99);
    for (int i = 0; i < 2000; ++i) {
        float forward = Random::Range(-0.5f, 0.25f);
        ASSERT_GE(forward, -0.5f);
        ASSERT_LE(forward, 0.25f);
        // Reversed float bounds still span the interval, whereas the int version returns its first
        // argument.
        float swapped = Random::Range(3.0f, 1.0f);
        ASSERT_GE(swapped, 1.0f);
        ASSERT_LE(swapped, 3.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST_F(RandomTest, SeedsByTheDocumentedRecurrence) {
    Random::InitState(7);
    Random::State s = Random::state();
    EXPECT_EQ(s.s0, 7u);
    // Unsigned arithmetic wraps at 32 bits by design: 1812433253 * 7 + 1 is 12687032772, which is
    // stored as 4097098180.
    EXPECT_EQ(s.s1, 1812433253u * 7u + 1u);
    EXPECT_EQ(s.s2, 1812433253u * s.s1 + 1u);
    EXPECT_EQ(s.s3, 1812433253u * s.s2 + 1u);
}

TEST_F(RandomTest, TheSameSeedGivesTheSameSequenceAfterResetAll) {
    Random::InitState(42);
    auto first = Draw(16);
    RuntimeReset::ResetAll();
    Random::InitState(42);
    EXPECT_EQ(Draw(16), first);
    Random::InitState(43);
    EXPECT_NE(Draw(16), first);
}

TEST_F(RandomTest, ResetAllReturnsToTheDefaultSeed) {
    Random::InitState(Random::DefaultSeed);
    auto fromDefault = Draw(8);
    Random::InitState(1);
    // Moves the generator away from the default sequence, so the match below can only come from
    // the reset.
    Draw(3);
    RuntimeReset::ResetAll();
    EXPECT_EQ(Draw(8), fromDefault);
}

TEST_F(RandomTest, AStateSavedAndRestoredReplaysTheDraws) {
    Random::InitState(5);
    Random::State saved = Random::state();
    auto first = Draw(5);
    Random::state(saved);
    EXPECT_EQ(Draw(5), first);
}

TEST_F(RandomTest, PointsLieInsideTheCircleAndOnTheSphere) {
    Random::InitState(3);
    // Guards against a helper that returns only points near the center, which the radius limit
    // alone would accept.
    bool outsideHalf = false;
    for (int i = 0; i < 1000; ++i) {
        auto p = Random::insideUnitCircle<Point2>();
        float r = std::hypot(p.x, p.y);
        ASSERT_LE(r, 1.0f + 1e-6f);
        outsideHalf |= r > 0.5f;
        auto q = Random::onUnitSphere<Point3>();
        ASSERT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(outsideHalf);
}

}  // namespace
}  // namespace engine
