/*
 * Pins down the number sequence of a seeded generator, the ranges of its draws, the exceptions for
 * bad bounds and the source of default seeds. The fixture resets the runtime around each test,
 * because the default seed source is static and a replaced one would otherwise reach the next
 * test. Sequences are compared by drawing equally many values from each generator, since every
 * draw moves a generator on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/SystemRandom.h"

namespace engine {
namespace {

class SystemRandomTest : public ::testing::Test {
protected:
    void SetUp() override { RuntimeReset::ResetAll(); }
    void TearDown() override { RuntimeReset::ResetAll(); }

    static std::vector<int> Draw(SystemRandom& random, int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) values.push_back(random.Next());
        return values;
    }
};

TEST_F(SystemRandomTest, SeedZeroGivesTheFamiliarSequence) {
    SystemRandom random(0);
    EXPECT_EQ(Draw(random, 5), (std::vector<int>{1559595546, 1755192844, 1649316166, 1198642031, 442452829}));
}

TEST_F(SystemRandomTest, SeedsMapThroughTheirAbsoluteValue) {
    struct Case {
        int a, b;
    };
    // INT_MIN has no absolute value and is taken as INT_MAX.
    for (Case c : {Case{5, -5}, Case{INT_MIN, INT_MAX}}) {
        SystemRandom a(c.a), b(c.b);
        EXPECT_EQ(Draw(a, 4), Draw(b, 4)) << c.a << " vs " << c.b;
    }
}

TEST_F(SystemRandomTest, TheSameSeedGivesTheSameSequenceOfEveryDraw) {
    SystemRandom a(2024), b(2024), other(2025);
    std::vector<std::uint8_t> bytesA(9), bytesB(9);
    for (int i = 0; i < 50; ++i) {
        // Both generators must make the same calls in the same order; an extra draw on one side
        // would shift all its later values.
        ASSERT_EQ(a.Next(1000), b.Next(1000));
        ASSERT_EQ(a.Next(-5, 5), b.Next(-5, 5));
        ASSERT_EQ(a.NextDouble(), b.NextDouble());
    }
    a.NextBytes(bytesA);
    b.NextBytes(bytesB);
    EXPECT_EQ(bytesA, bytesB);
    EXPECT_NE(Draw(a, 8), Draw(other, 8));
}

TEST_F(SystemRandomTest, DrawsStayInTheirRanges) {
    SystemRandom random(17);
    struct Case {
        int min, max;
    };
    // INT_MIN to INT_MAX is 4294967295 wide, which overflows an int, so a width computed in int
    // would fail here. INT_MAX - 1 to INT_MAX leaves a single possible value, and 9 to 9 is the
    // empty range that gives back its min.
    for (Case c : {Case{0, 1}, Case{-3, 4}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX}, Case{9, 9}}) {
        for (int i = 0; i < 500; ++i) {
            int value = random.Next(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_TRUE(value < c.max || (c.min == c.max && value == c.min)) << value;
        }
    }
    for (int i = 0; i < 500; ++i) {
        ASSERT_LT(random.Next(), INT_MAX);
        ASSERT_GE(random.Next(), 0);
        int below = random.Next(3);
        ASSERT_TRUE(below >= 0 && below < 3);
        double d = random.NextDouble();
        ASSERT_TRUE(d >= 0.0 && d < 1.0);
    }
    EXPECT_EQ(random.Next(0), 0);
}

TEST_F(SystemRandomTest, BadBoundsThrowArgumentOutOfRange) {
    SystemRandom random(1);
    EXPECT_THROW(random.Next(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(random.Next(5, 4), ArgumentOutOfRangeException);
    EXPECT_THROW(random.Next(INT_MAX, INT_MIN), ArgumentOutOfRangeException);
}

TEST_F(SystemRandomTest, SeedlessGeneratorsTakeTheirSeedFromTheSeedSource) {
    int next = 100;
    // The lambda refers to the local variable next, so the source has to be replaced before this
    // test returns.
    SystemRandom::SetDefaultSeedSource([&next] { return next++; });
    // Seeds are taken in order of construction: first gets 100, second gets 101, and next is left
    // at 102.
    SystemRandom first, second, seeded100(100), seeded101(101);
    EXPECT_EQ(Draw(first, 4), Draw(seeded100, 4));
    EXPECT_EQ(Draw(second, 4), Draw(seeded101, 4));

    // ResetAll brings back the production source, which seeds each generator anew.
    RuntimeReset::ResetAll();
    SystemRandom a, b;
    EXPECT_NE(Draw(a, 4), Draw(b, 4));
    // Still 102, so a and b did not ask the replaced source.
    EXPECT_EQ(next, 102);
}

}  // namespace
}  // namespace engine
