/*
 * Pins down the scalar math helpers where they are easiest to get wrong: exact halves, NaN and
 * infinity, wrapping of negative values, values beyond the int range and comparisons near zero.
 * Many tests run a table through a loop whose trace names the failing input. The damping test
 * instead carries its value and velocity from one call to the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

TEST(Mathf, RoundAndRoundToIntSendAnExactHalfToTheEvenNeighbour) {
    struct Case {
        float value;
        float rounded;
    };
    // The values next to 0.5 and those beyond 2^23 rule out rounding by floor(x + 0.5). In float,
    // 0.49999997 + 0.5 rounds to 1, and 8388609 + 0.5 rounds to 8388610, so both would come out
    // one too high.
    const Case cases[] = {
        {0.5f, 0.0f},          {1.5f, 2.0f},          {2.5f, 2.0f},   {3.5f, 4.0f},   {-0.5f, 0.0f},
        {-1.5f, -2.0f},        {-2.5f, -2.0f},        {0.49999997f, 0.0f},            {0.50000006f, 1.0f},
        {-0.50000006f, -1.0f}, {-0.49999997f, 0.0f},  {3.7f, 4.0f},   {-3.7f, -4.0f}, {8388609.0f, 8388609.0f},
        {-8388609.0f, -8388609.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Negative zero equals 0.0f here, so the sign needs the separate check after the loop.
        EXPECT_EQ(Mathf::Round(c.value), c.rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded));
    }
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.4f))) << "a negative value rounded to zero keeps its sign";
}

TEST(Mathf, FloatToIntConversionsSaturateAndSendNaNToZero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int floor, ceil, round;
    };
    // Converting NaN or an out-of-range float to int is undefined in C++, so these cases have to
    // be caught before the cast. The largest int becomes 2^31 when converted to float, which is
    // already out of range; 2147483520 is the last value that must pass unchanged.
    const Case cases[] = {
        {-1.5f, -2, -1, -2},
        {2.5f, 2, 3, 2},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
        {Mathf::Infinity, kMax, kMax, kMax},
        {Mathf::NegativeInfinity, kMin, kMin, kMin},
        {3e9f, kMax, kMax, kMax},
        {-3e9f, kMin, kMin, kMin},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // the largest float below 2^31
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    }
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as non-negative.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(0.001f), 1.0f);
}

TEST(Mathf, RepeatPingPongAndDeltaAngleWrapNegativeValues) {
    struct Case {
        float t, length, repeat;
    };
    // Repeat wraps into 0 up to but not including length. With length 3, -1 gives -1 + 3 = 2,
    // where std::fmod would give -1, and 3 itself gives 0.
    const Case repeats[] = {
        {-1.0f, 3.0f, 2.0f}, {7.0f, 3.0f, 1.0f}, {3.0f, 3.0f, 0.0f}, {-370.0f, 360.0f, 350.0f}, {-0.25f, 1.0f, 0.75f},
    };
    for (const Case& c : repeats) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
    }

    // The value rises to length and falls back, with a period of twice the length: for length 2, 3
    // folds to 4 - 3 = 1, -1 first wraps to 3, and 5 wraps to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);

    struct Angle {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180, so a half turn is reported as +180 whichever way
    // it was given. From -400 to 400 the difference is 800, less two full turns, 80.
    const Angle angles[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {-10.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f}, {720.0f, -30.0f, -30.0f}, {-400.0f, 400.0f, 80.0f},
    };
    for (const Angle& a : angles) {
        SCOPED_TRACE(::testing::Message() << a.current << " -> " << a.target);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(a.current, a.target), a.delta);
    }
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
    // The result is the start plus part of the short way and is not wrapped: 350 + 10 = 360, not
    // 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f) << "t is clamped";
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step that reaches the target returns the target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f) << "a negative step moves away";
}

TEST(Mathf, ApproximatelyIsRelativeForLargeValuesAndFlooredAtEightEpsilonNearZero) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The rows fit a strict limit of one millionth of the larger magnitude, but at least 8 *
    // Epsilon. At 1e6 the limit is about 1, so 0.5 apart passes and 2 apart fails; 1e-10 against 0
    // fails because the limit shrinks along with the values.
    const Case cases[] = {
        {0.0f, 0.0f, true},
        {0.0f, Mathf::Epsilon, true},
        {0.0f, 7.0f * Mathf::Epsilon, true},
        {0.0f, 8.0f * Mathf::Epsilon, false},
        {0.0f, 1e-10f, false},
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.000002f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {-1.0f, 1.0f, false},
        {1e30f, 1.0000005e30f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " ~ " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
    // Epsilon is subnormal, so it would count as 0 if the processor flushed such values to zero.
    EXPECT_FALSE(std::isnormal(Mathf::Epsilon));
    EXPECT_GT(Mathf::Epsilon, 0.0f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndSurvivesAPausedFrame) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // Velocity is fed back in on each frame. The 120 frames make two seconds, more than six
        // smoothing times, which is enough to settle within 0.01.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
    }
    EXPECT_NEAR(value, 10.0f, 1e-2f);

    // Resting on the target in a frame of zero seconds (time scale 0).
    value = 10.0f;
    velocity = 0.0f;
    // A velocity found by dividing by this frame time would be 0 / 0, a NaN that then spoils later
    // frames. The next call, with a new target, shows that motion can resume.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
    value = Mathf::SmoothDamp(value, 20.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_GT(value, 10.0f);
}

TEST(Mathf, MixedIntAndFloatArgumentsResolveToFloat) {
    float x = 1.75f;
    EXPECT_EQ(Mathf::Clamp(x, 0, 1), 1.0f);
    // This would come out as 0 if the float were converted to int to match the bounds.
    EXPECT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Mathf::Max(x, 2), 2.0f);
    EXPECT_EQ(Mathf::Min(0, x), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5) << "all-int calls stay int";
    static_assert(std::is_same_v<decltype(Mathf::Clamp(7, 0, 5)), int>);
    static_assert(std::is_same_v<decltype(Mathf::Min(x, 0)), float>);
}

TEST(Mathf, InterpolationClampsTAndInverseLerpOfEqualEndsIsZero) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends leave a range of zero, and dividing by it would give NaN.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
}

TEST(Mathf, IntegerHelpersStayInRange) {
    struct Case {
        int value;
        bool isPowerOfTwo;
        int next;
    };
    // Zero and the smallest int both need care, as neither has more than one bit set and a bit
    // test alone would accept them. Above 2^30 the next power is 2^31, which does not fit in an
    // int, so the result is 0.
    const Case cases[] = {
        {0, false, 0},         {1, true, 1},           {2, true, 2},
        {3, false, 4},         {256, true, 256},       {257, false, 512},
        {1 << 30, true, 1 << 30},                      {(1 << 30) + 1, false, 0},
        {-4, false, 0},        {std::numeric_limits<int>::min(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPowerOfTwo);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
    }
    // The positive counterpart of the smallest int does not fit, so the result saturates.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    // An empty list has no smallest element and gives 0; its type is spelled out because nothing
    // can be deduced from empty braces.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, -2}), 7);
}

TEST(Mathf, ScreenRatiosComputedInFloatMeetTheirThresholds) {
    struct Case {
        int width, height;
        float threshold;
        bool atLeast;
    };
    // Both integers are exact in float and division rounds to the nearest float, so 2160 / 1000
    // gives the same float as the literal 2.16f and >= holds on equality.
    const Case cases[] = {
        {2160, 1000, 2.16f, true}, {1700, 1000, 1.7f, true}, {1400, 1000, 1.4f, true},
        {2159, 1000, 2.16f, false}, {1699, 1000, 1.7f, false}, {1399, 1000, 1.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        float ratio = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_EQ(ratio >= c.threshold, c.atLeast);
    }
    EXPECT_GE(static_cast<float>(1700) / 1000, 1.7f);
    // Why thresholds must stay float: the float ratio 1.4f lies below the double 1.4.
    EXPECT_LT(static_cast<double>(static_cast<float>(1400) / 1000), 1.4);
}

}  // namespace
}  // namespace engine
