/*
 * Covers tweens that have no object to move: a float handed to a callback, a delayed call and a
 * plain eased value. The note log adds the frame number to each name, so the entries show when a
 * call came as well as that it came.
 */
#include "engine/tween/DOVirtual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace engine::testing {
namespace {

using Virtual = TweenFixture;

TEST_F(Virtual, AVirtualFloatHandsEachValueToItsCallback) {
    std::vector<float> values;
    DOVirtual::Float(10.0f, 20.0f, 0.05f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    driver.Step(5);
    // 0.05 s is three frames, giving about 13.33, 16.67 and 20; the two further steps add no
    // value.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 10.0f + 10.0f / 3.0f, 1e-4f);
    EXPECT_EQ(values[2], 20.0f);
}

TEST_F(Virtual, ADelayedCallCountsUnscaledTimeUnlessToldOtherwise) {
    Time::timeScale = 0.5f;
    DOVirtual::DelayedCall(0.5f, log.Note("unscaled"));
    DOVirtual::DelayedCall(0.5f, log.Note("scaled"), false);
    DOVirtual::DelayedCall(0.0f, log.Note("now"));
    driver.Step(70);
    // At half speed a frame adds only 1/120 s of scaled time, so 0.5 s takes 60 frames instead of
    // 30.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"now@1", "unscaled@30", "scaled@60"}));
}

TEST_F(Virtual, KillingADelayedCallEitherDropsItOrMakesItNow) {
    Tween dropped = DOVirtual::DelayedCall(1.0f, log.Note("dropped"));
    Tween hurried = DOVirtual::DelayedCall(1.0f, log.Note("hurried"));
    driver.Step(5);
    dropped.Kill();
    hurried.Kill(true);
    // Runs past frame 60, when both calls would have been due, to show that neither comes late or
    // twice.
    driver.Step(70);
    EXPECT_EQ(log.entries, std::vector<std::string>{"hurried@5"});
}

TEST(EasedValue, FollowsTheEaseBetweenTheTwoValues) {
    EXPECT_FLOAT_EQ(DOVirtual::EasedValue(2.0f, 4.0f, 0.5f, Ease::Linear), 3.0f);
    // InQuad at 0.5 is 0.25, and 2 + 0.25 * 2 = 2.5.
    EXPECT_FLOAT_EQ(DOVirtual::EasedValue(2.0f, 4.0f, 0.5f, Ease::InQuad), 2.5f);
    EXPECT_FLOAT_EQ(DOVirtual::EasedValue(2.0f, 4.0f, 1.0f, Ease::OutBack), 4.0f);
}

}  // namespace
}  // namespace engine::testing
