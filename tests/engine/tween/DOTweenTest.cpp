/*
 * Exercises the general tween calls: tweens over plain variables through a getter and a setter,
 * relative end values, and finding, pausing or killing tweens by target or id. The tests make
 * tweens, step the fixture's driver in frames of 1/60 s and compare the variables with values
 * worked out by hand. Most set a linear ease so that half the time means half the way.
 */
#include "engine/tween/DOTween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/TransformTweens.h"

namespace engine::testing {
namespace {

using DOTweenLibrary = TweenFixture;

TEST_F(DOTweenLibrary, ValueTweensRunForEveryValueType) {
    float f = 0;
    int i = 0;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Color c = Color::black;
    auto linear = [](Tweener t) { t.SetEase(Ease::Linear); };
    linear(DOTween::To([&] { return f; }, [&](float v) { f = v; }, 2.0f, 0.5f));
    linear(DOTween::To([&] { return i; }, [&](int v) { i = v; }, 3, 0.5f));
    linear(DOTween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, -2), 0.5f));
    linear(DOTween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(2, 4, 6), 0.5f));
    linear(DOTween::To([&] { return v4; }, [&](Vector4 v) { v4 = v; }, Vector4(1, 1, 1, 1), 0.5f));
    linear(DOTween::To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0, 1, 0), 0.5f));
    driver.Step(15);
    EXPECT_NEAR(f, 1.0f, 1e-5f);
    EXPECT_EQ(i, 2) << "1.5 rounds to 2";
    EXPECT_EQ(v2, Vector2(1, -1));
    EXPECT_EQ(v3, Vector3(1, 2, 3));
    EXPECT_EQ(v4, Vector4(0.5f, 0.5f, 0.5f, 0.5f));
    // Black starts with alpha 1, so alpha falls from 1 to 0.5 while red and blue rise from 0 to
    // 0.5.
    EXPECT_EQ(c, Color(0.5f, 0, 0.5f, 0.5f));
    driver.Step(15);
    EXPECT_EQ(f, 2.0f);
    EXPECT_EQ(i, 3);
    EXPECT_TRUE(v3.Equals(Vector3(2, 4, 6)));
    EXPECT_TRUE(c.Equals(Color(1, 0, 1, 0)));
}

TEST_F(DOTweenLibrary, AnIntTweenRoundsHalvesToEven) {
    int odd = 0, even = 0;
    Tweener toThree = DOTween::To([&] { return odd; }, [&](int v) { odd = v; }, 3, 1.0f).SetEase(Ease::Linear);
    Tweener toFive = DOTween::To([&] { return even; }, [&](int v) { even = v; }, 5, 1.0f).SetEase(Ease::Linear);
    driver.Step();  // start both
    toThree.Goto(0.5f);
    toFive.Goto(0.5f);
    // Two halves are needed to tell the rule: rounding halves up would also turn 1.5 into 2, but
    // would turn 2.5 into 3.
    EXPECT_EQ(odd, 2);   // 1.5
    EXPECT_EQ(even, 2);  // 2.5
}

TEST_F(DOTweenLibrary, RelativeEndValuesAreOffsetsFromTheStart) {
    float x = 3;
    DOTween::To([&] { return x; }, [&](float v) { x = v; }, 2.0f, 0.5f).SetRelative();
    transform->SetPosition(Vector3(1, 1, 1));
    DOMove(transform, Vector3(1, 0, -1), 0.5f).SetRelative();
    driver.Step(30);
    // 3 + 2, although SetRelative is called only after the tween has been made with its end value.
    EXPECT_EQ(x, 5.0f);
    EXPECT_TRUE(transform->position().Equals(Vector3(2, 1, 0)));
}

TEST_F(DOTweenLibrary, AnAlphaTweenLeavesTheOtherChannelsToOthers) {
    Color color(1, 1, 1, 1);
    DOTween::ToAlpha([&] { return color; }, [&](Color v) { color = v; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    driver.Step(15);
    // The setter takes a whole colour, so the tween has to read the current one at each step and
    // replace only its alpha. Writing back a colour kept from the start would return red to 1.
    color.r = 0.25f;  // someone else's change
    driver.Step(15);
    EXPECT_TRUE(color.Equals(Color(0.25f, 1, 1, 0)));
}

TEST_F(DOTweenLibrary, OperationsByTargetAndByIdFindOnlyTheirTweens) {
    Transform* other = GameObject::Create("Other")->transform();
    DOMoveX(transform, 1.0f, 1.0f);
    DOScale(transform, 2.0f, 1.0f).OnComplete(log.Note("scaled"));
    Tweener untouched = DOMoveX(other, 1.0f, 1.0f);
    float x = 0;
    Tweener named = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetId("fade");
    driver.Step(3);
    EXPECT_TRUE(DOTween::IsTweening(transform));
    EXPECT_TRUE(DOTween::IsTweening("fade"));
    // The move and the scale share this target; the tween of the other transform and the one with
    // an id are not counted.
    EXPECT_EQ(DOTween::Pause(transform), 2);
    EXPECT_TRUE(DOTween::IsTweening(transform));
    // A paused tween still counts as tweening unless the second argument asks for playing ones
    // only.
    EXPECT_FALSE(DOTween::IsTweening(transform, true));
    EXPECT_EQ(DOTween::Play(transform), 2);

    // With true, the tweens jump to their end values and run OnComplete before they go, hence the
    // full scale and the note in frame 3.
    EXPECT_EQ(DOTween::Kill(transform, true), 2);
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(log.entries, std::vector<std::string>{"scaled@3"});
    EXPECT_FALSE(DOTween::IsTweening(transform));
    EXPECT_TRUE(untouched.IsActive());

    EXPECT_EQ(DOTween::Kill("fade"), 1);
    EXPECT_FALSE(named.IsActive());
    EXPECT_EQ(DOTween::Kill(""), 0);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    EXPECT_EQ(DOTween::KillAll(), 1);
    EXPECT_FALSE(untouched.IsActive());
}

TEST_F(DOTweenLibrary, KillAllFromInsideACallbackStopsEveryTweenAtOnce) {
    float a = 0, b = 0;
    DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).OnUpdate([] {
        // Runs in the middle of frame 2's update, after the first tween has moved and before the
        // second has had its turn.
        if (Time::frameCount == 2) DOTween::KillAll();
    });
    Tweener second = DOTween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    driver.Step(2);
    const float bStopped = b;
    driver.Step(10);
    EXPECT_EQ(b, bStopped);
    // One frame of the default OutQuad ease: 1 - (1 - t)^2 with t = 1/60, about 0.033.
    EXPECT_NEAR(bStopped, 1.0f - (1.0f - 1.0f / 60.0f) * (1.0f - 1.0f / 60.0f), 1e-5f) << "moved in frame 1 only";
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(DOTweenLibrary, TheDefaultEaseAppliesToTweensMadeAfterItChanges) {
    DOTween::defaultEaseType = Ease::Linear;
    DOMoveX(transform, 1.0f, 0.5f);
    driver.Step(15);
    // OutQuad, the default until then, would be at 0.75 by half time.
    EXPECT_NEAR(transform->position().x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
