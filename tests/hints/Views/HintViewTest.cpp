// The hint hand: clip waits, fades, moves along paths, the shadow copy and the
// colour restored at the end of the scope.
#include "hints/Runtime/Views/HintView.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/FrameDriver.h"
#include "engine/tween/DOTween.h"
#include "hints/HintsTestKit.h"

namespace Hints::Views {
namespace {

using engine::Vector3;

// Steps the hand at 60 frames a second and measures its operations in whole frames, so that
// durations can be compared exactly. Fades and moves return tasks, and the tests read alpha,
// position and animator state while these are pending. Moves also raise BeginMove and StopMove,
// whose counts show how completion, cancellation and destruction differ. Tests that look at
// positions in the middle of a path first set the tween library's shared default ease to linear,
// because the path tween uses that ease.
class HintViewTest : public ::testing::Test {
protected:
    // Frames until the task completes (fails the test after `limit`).
    int FramesUntil(const engine::Task<>& task, int limit = 600) {
        // The result is a difference of frame numbers, so frames stepped before the call do not
        // count towards it.
        const int start = driver.frame();
        driver.RunUntil([&] { return task.IsCompleted(); }, limit, "the view's operation");
        return driver.frame() - start;
    }

    engine::testing::FrameDriver driver;
    HintsTest::HintsScope scope;
    // The reference is taken from the container, which is why the scope must be declared before
    // it.
    HintView& view = scope.View();
};

TEST_F(HintViewTest, FadeInPlaysTheIdleClipThenFadesTheAlphaToOne) {
    view.SetInvisible();
    driver.Step();
    ASSERT_FLOAT_EQ(scope.HandAlpha(), 0.0f);

    const int started = driver.frame();
    auto fadeIn = view.FadeInAsync({});
    // The idle clip lasts 0.25 s, or 15 frames, so frame 14 is the last one before the fade can
    // begin.
    driver.Step(14);
    EXPECT_EQ(scope.HandState(), "Idle");
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f) << "the idle clip plays before the fade";
    // 30 frames have now passed: 15 of clip and 15 of the 30-frame fade. The wide band from 0.3 to
    // 0.95 leaves the ease of the fade open.
    driver.Step(16);
    EXPECT_GT(scope.HandAlpha(), 0.3f) << "half-way through the fade";
    EXPECT_LT(scope.HandAlpha(), 0.95f);
    FramesUntil(fadeIn);
    EXPECT_EQ(driver.frame() - started, 45) << "0.25 s of idle clip, then 0.5 s of fade";
    EXPECT_TRUE(fadeIn.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 1.0f);

    auto fadeOut = view.FadeOutAsync({});
    // A fade-out has no clip to wait for, so it takes just the 30 frames of its 0.5 s.
    EXPECT_EQ(FramesUntil(fadeOut), 30);
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
}

TEST_F(HintViewTest, AFadeTimeBelowZeroIsZeroSoTheFadeInOnlyWaitsForTheIdleClip) {
    view.SetFadeInTime(-1.0f);
    EXPECT_EQ(view.FadeInTime(), 0.0f);
    view.SetInvisible();
    driver.Step();

    auto fadeIn = view.FadeInAsync({});
    // These 15 frames are the idle clip alone. The negative fade time was stored as 0 and adds
    // nothing.
    EXPECT_EQ(FramesUntil(fadeIn), 15);
    driver.Step();  // the zero-length fade lands at the next tween update
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 1.0f);
}

TEST_F(HintViewTest, AMoveLastsItsTimeButNeverLessThanMinMoveTime) {
    struct Case {
        float time;
        int frames;
    };
    // Times of 0 and 0.05 s are both raised to 6 frames, which is 0.1 s, while 2.5 s is above the
    // minimum and gives 2.5 * 60 = 150.
    for (Case c : {Case{0.0f, 6}, Case{0.05f, 6}, Case{2.5f, 150}}) {
        SCOPED_TRACE(c.time);
        // Without the reset, the second and third cases would start at their own target and the
        // final position would prove nothing.
        view.transform()->SetPosition(Vector3::zero);
        auto move = view.MoveByPointsAsync(c.time, {}, engine::Ease::Linear, engine::PathType::Linear,
                                           {Vector3(3.0f, 4.0f, 0.0f)});
        EXPECT_EQ(FramesUntil(move), c.frames);
        EXPECT_EQ(view.transform()->position(), Vector3(3.0f, 4.0f, 0.0f));
    }
}

TEST_F(HintViewTest, AMoveRaisesBeginAndStopAndStopAgainWhenItsTokenIsCancelledLater) {
    int begins = 0, stops = 0;
    view.BeginMove.Add([&] { ++begins; });
    view.StopMove.Add([&] { ++stops; });
    engine::CancellationTokenSource step;

    auto move = view.MoveByPointsAsync(0.0f, step.Token(), engine::Ease::Linear, engine::PathType::Linear,
                                       {Vector3(1.0f, 0.0f, 0.0f)});
    // BeginMove is raised inside the call, before a frame has run.
    EXPECT_EQ(begins, 1);
    FramesUntil(move);
    EXPECT_EQ(stops, 1);
    step.Cancel();  // what a hint queue does when the step ends
    // The view's registration on the token outlives the move, so handlers of StopMove must expect
    // a second call for a move that has already ended.
    EXPECT_EQ(stops, 2);
}

TEST_F(HintViewTest, CancellingAMoveRaisesStopMoveAndLeavesTheHandWhereTheMoveHadBroughtIt) {
    engine::DOTween::defaultEaseType = engine::Ease::Linear;  // the path tween's own ease
    int stops = 0;
    view.StopMove.Add([&] { ++stops; });
    view.transform()->SetPosition(Vector3::zero);
    engine::CancellationTokenSource source;
    auto move = view.MoveByPointsAsync(1.0f, source.Token(), engine::Ease::Linear, engine::PathType::Linear,
                                       {Vector3(6.0f, 0.0f, 0.0f)});
    driver.Step(30);
    source.Cancel();
    EXPECT_TRUE(move.IsCanceled());
    EXPECT_EQ(stops, 1);
    const Vector3 stopped = view.transform()->position();
    // 30 of 60 frames at a linear ease bring the hand half-way from 0 to 6.
    EXPECT_NEAR(stopped.x, 3.0f, 0.01f);
    // 30 + 40 frames run past the move's full second, so a tween that was still alive would have
    // carried the hand on to x = 6.
    driver.Step(40);
    EXPECT_EQ(view.transform()->position(), stopped) << "the move was killed where it stood";
}

TEST_F(HintViewTest, ACatmullRomMoveRunsThroughTheWaypointsAtConstantSpeed) {
    // The path tween keeps the library's default ease; make it linear so that
    // only the path's own parameterisation is left to see.
    engine::DOTween::defaultEaseType = engine::Ease::Linear;
    const std::vector<Vector3> points{Vector3(2.0f, 2.0f, 0.0f), Vector3(4.0f, 0.0f, 0.0f), Vector3(6.0f, 3.0f, 0.0f)};
    view.transform()->SetPosition(Vector3::zero);
    auto move = view.MoveByPointsAsync(2.0f, {}, engine::Ease::Linear, engine::PathType::CatmullRom, points);

    std::vector<Vector3> trail{Vector3::zero};
    float nearestToMiddle = 1e9f;
    // The size limit ends the loop if the move does not complete. The check on the trail's length
    // then reports it.
    while (!move.IsCompleted() && trail.size() < 200) {
        driver.Step();
        trail.push_back(view.transform()->position());
        nearestToMiddle = std::min(nearestToMiddle, Vector3::Distance(trail.back(), points[1]));
    }
    // Two seconds are 120 frames, and the starting point makes 121 entries.
    ASSERT_EQ(trail.size(), 121u) << "two seconds";
    EXPECT_EQ(trail.back(), points.back());
    // The straight segments add up to about 9.3, so the hand covers roughly 0.08 a frame. The
    // sample nearest to a waypoint on the curve is then about 0.04 away at worst, within the 0.1
    // allowed.
    EXPECT_LT(nearestToMiddle, 0.1f) << "the curve passes through the waypoints";

    // Equal arc length per frame, and a curve, not the straight segments.
    std::vector<float> steps;
    for (std::size_t i = 1; i < trail.size(); ++i) steps.push_back(Vector3::Distance(trail[i - 1], trail[i]));
    float total = 0.0f;
    for (float s : steps) total += s;
    const float mean = total / static_cast<float>(steps.size());
    // The first and last steps are left out of the comparison, and the others may differ from the
    // mean by 5 percent.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], mean, mean * 0.05f) << "frame " << i;
    const float polyline = Vector3::Distance(Vector3::zero, points[0]) + Vector3::Distance(points[0], points[1]) +
                           Vector3::Distance(points[1], points[2]);
    EXPECT_GT(total, polyline) << "a Catmull-Rom curve through corners is longer than its polyline";
}

TEST_F(HintViewTest, AMoveStartsAtTheHandUnlessTheFirstOfSeveralPointsIsWhereItStands) {
    engine::DOTween::defaultEaseType = engine::Ease::Linear;  // the path tween's own ease
    view.transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    // Two points, the first where the hand stands: the path is those two points.
    auto move = view.MoveByPointsAsync(1.0f, {}, engine::Ease::Linear, engine::PathType::Linear,
                                       {Vector3(1.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f)});
    driver.Step(30);
    // Half of the time on the way from x = 1 to x = 3 gives x = 2.
    EXPECT_NEAR(view.transform()->position().x, 2.0f, 0.01f);
    // The hand ends at x = 3, which is the one point given to the next move.
    FramesUntil(move);

    // One point equal to the hand: a move of no length that still lasts its time.
    auto still = view.MoveByPointsAsync(0.5f, {}, engine::Ease::Linear, engine::PathType::Linear,
                                        {Vector3(3.0f, 0.0f, 0.0f)});
    EXPECT_EQ(FramesUntil(still), 30);
    EXPECT_EQ(view.transform()->position(), Vector3(3.0f, 0.0f, 0.0f));
}

TEST_F(HintViewTest, SetShadowCarriesOneActiveCopyAndRemoveShadowWithoutOneDoesNothing) {
    view.RemoveShadow();
    engine::Prefab shadowTemplate("Shadow", [](engine::GameObject&) {});
    engine::GameObject* shadow = engine::Instantiate(shadowTemplate);
    // The original is inactive, so an active copy shows that SetShadow switches the copy on
    // itself.
    shadow->SetActive(false);

    view.SetShadow(shadow);
    engine::GameObject* first = view.CurrentShadow();
    view.SetShadow(shadow);
    engine::GameObject* second = view.CurrentShadow();
    // A frame passes before the children are counted, so the check does not depend on the replaced
    // copy vanishing at the moment of the swap.
    driver.Step();

    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(view.transform()->childCount(), 1);
    EXPECT_EQ(view.transform()->GetChild(0)->gameObject(), second);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(shadow->activeSelf()) << "the original is left alone";

    view.RemoveShadow();
    driver.Step();
    EXPECT_EQ(view.transform()->childCount(), 0);
    EXPECT_EQ(view.CurrentShadow(), nullptr);
}

TEST_F(HintViewTest, SetSortingChangesTheGroupsOrderAndDoesNothingWithoutAGroup) {
    view.SetSorting(7);
    EXPECT_EQ(view.GetComponent<engine::SortingGroup>()->sortingOrder, 7);

    engine::Prefab bare = HintsTest::MakeHintTemplate({.animator = false, .sortingGroup = false});
    auto* plain = engine::Instantiate<HintView>(bare);
    plain->SetSorting(7);
    // Both calls have to cope with a missing group, and neither may add one to the object.
    plain->SetSortingGroupActive(false);
    EXPECT_EQ(plain->GetComponent<engine::SortingGroup>(), nullptr);
}

TEST_F(HintViewTest, DisposeKillsTheFadeAndRestoresTheColourFoundAtConstruct) {
    view.HintMaterial()->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 0.8f));
    // Construct is called again so that the view takes the new red as the colour to restore.
    // Dispose would otherwise go back to the one found earlier.
    view.Construct(scope.Config());
    auto fadeOut = view.FadeOutAsync({});
    driver.Step(20);
    view.Dispose();
    // 20 + 20 frames exceed the fade's 30, so a fade that survived Dispose would have reached
    // alpha 0 by now. The expected alpha is 0.8.
    driver.Step(20);
    EXPECT_EQ(view.HintMaterial()->color(), engine::Color(1.0f, 0.0f, 0.0f, 0.8f));
}

TEST_F(HintViewTest, AClipWithoutAStateFailsAndAHandWithoutAnimatorSkipsEveryClip) {
    // The test hand's animator has the states Idle, Tap, DragStart and DragEnd, so a clip named
    // "Wave" finds none, and the fade-in fails before a frame has run.
    view.SetAnimations(engine::AnimationClip::Create("Wave", 1.0f), nullptr, nullptr, nullptr);
    auto fadeIn = view.FadeInAsync({});
    ASSERT_TRUE(fadeIn.IsFaulted());
    EXPECT_THROW(fadeIn.Result(), engine::InvalidOperationException);
    driver.logs().Clear();  // the animator warns about the unknown state

    auto* plain = engine::Instantiate<HintView>(HintsTest::MakeHintTemplate({.animator = false}));
    // This hand was instantiated directly and not resolved from the container, so the test has to
    // call Construct itself.
    plain->Construct(scope.Config());
    auto tap = plain->PlayTapAnimationAsync({});
    EXPECT_TRUE(tap.IsCompletedSuccessfully());
    auto fade = plain->FadeInAsync({});
    EXPECT_EQ(FramesUntil(fade), 30) << "no clip wait, the fade alone";
}

TEST_F(HintViewTest, DestroyingTheHandCancelsItsMoveWithoutStopMove) {
    int stops = 0;
    view.StopMove.Add([&] { ++stops; });
    engine::CancellationTokenSource caller;
    auto move = view.MoveByPointsAsync(1.0f, caller.Token(), engine::Ease::Linear, engine::PathType::Linear,
                                       {Vector3(5.0f, 0.0f, 0.0f)});
    driver.Step(10);
    engine::Object::Destroy(view.gameObject());
    driver.Step();
    // The caller's token is still uncancelled here, so the cancellation comes from the destruction
    // of the hand. Unlike a cancellation through the token, it raises no StopMove.
    EXPECT_TRUE(move.IsCanceled());
    EXPECT_EQ(stops, 0);
    caller.Cancel();  // the late StopMove of a dead view is dropped
    EXPECT_EQ(stops, 0);
}

}  // namespace
}  // namespace Hints::Views
