/*
 * Checks the easing curves as pure functions, without frames or tweens. One test samples every
 * listed curve for its end points and range, another compares chosen points with values worked out
 * from the formulas, and the rest cover the optional shape parameters and the numbering of the
 * enum. A curve added to the enum is range-checked only once it is also in the list below.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Written out by hand in the order of the enum, without Unset, which has a test of its own.
constexpr Ease kEveryEase[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce};

// Decides which range check a curve gets. A curve not named here must stay between 0 and 1.
bool Overshoots(Ease ease) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return true;
        default: return false;
    }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndOnlyBackAndElasticLeaveThatRange) {
    for (Ease ease : kEveryEase) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << "time is clamped";
        EXPECT_EQ(Easing::Evaluate(ease, 2.0f), 1.0f);
        // Starting from 0 and 1 brings in the end points, which are checked exactly above, so the
        // loop samples only 0.01 to 0.99.
        float low = 0, high = 1;
        for (int i = 1; i < 100; ++i) {
            float v = Easing::Evaluate(ease, i / 100.0f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (Overshoots(ease)) {
            // Leaving the range at one end is enough: InBack dips below 0 and OutBack rises above
            // 1. The two limits that follow catch a curve that runs away.
            EXPECT_TRUE(low < -0.01f || high > 1.01f);
            EXPECT_GT(low, -1.0f);
            EXPECT_LT(high, 2.0f);
        } else {
            EXPECT_GE(low, 0.0f);
            // The small allowance is for float rounding near the end.
            EXPECT_LE(high, 1.0f + 1e-6f);
        }
    }
}

TEST(Ease, CurvesHaveTheirTextbookValues) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // The points can be checked by hand: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and InOutQuart at
    // 0.25 is 8 * 0.25^4 = 0.03125. An In curve mirrors its Out curve, as with the bounces at 0.5:
    // 1 - 0.765625 = 0.234375. An InOut curve at 0.25 is half the In curve at 0.5, so InOutBounce
    // gives 0.1171875.
    for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                   Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InOutQuad, 0.75f, 0.875f},
                   Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::OutCubic, 0.5f, 0.875f},
                   Case{Ease::InOutQuart, 0.25f, 0.03125f}, Case{Ease::OutQuint, 0.5f, 0.96875f},
                   Case{Ease::InSine, 0.5f, 0.29289322f}, Case{Ease::InOutSine, 0.25f, 0.14644661f},
                   Case{Ease::OutExpo, 0.5f, 0.96875f}, Case{Ease::InOutCirc, 0.25f, 0.0669873f},
                   Case{Ease::OutBack, 0.5f, 1.0876975f}, Case{Ease::InBack, 0.5f, -0.0876975f},
                   Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InBounce, 0.5f, 0.234375f},
                   Case{Ease::InOutBounce, 0.25f, 0.1171875f}, Case{Ease::InOutElastic, 0.5f, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 1e-5f);
    }
}

TEST(Ease, BackOvershootAndElasticAmplitudeShapeTheCurve) {
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.6f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.6f));
    // With no overshoot the formula shrinks to 1 + (t - 1)^3, the cubic curve, 0.875 here.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), Easing::Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
    // An elastic curve rings past its end: the larger the amplitude, the further.
    float small = 0, large = 0;
    for (int i = 1; i < 100; ++i) {
        // The peak is searched for among the samples because its place on the curve depends on the
        // parameters.
        small = std::max(small, Easing::Evaluate(Ease::OutElastic, i / 100.0f, 1.0f, 0.3f));
        large = std::max(large, Easing::Evaluate(Ease::OutElastic, i / 100.0f, 2.0f, 0.3f));
    }
    EXPECT_GT(small, 1.0f);
    EXPECT_GT(large, small);
}

TEST(Ease, UnsetIsTheDefaultOutQuad) {
    EXPECT_EQ(Easing::Evaluate(Ease::Unset, 0.5f), Easing::Evaluate(Ease::OutQuad, 0.5f));
    // Pins the numbers themselves: a curve inserted in the middle of the enum would shift those
    // after it and fail here.
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
}

}  // namespace
}  // namespace engine
