// The gestures of the hint hand, played one by one on the frame loop.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/FrameDriver.h"
#include "hints/HintsTestKit.h"
#include "hints/Runtime/HintActions/Custom/MoveByPointsBezierHintAction.h"
#include "hints/Runtime/HintActions/Custom/MoveByPointsCustom.h"
#include "hints/Runtime/HintActions/DoubleTapHintAction.h"
#include "hints/Runtime/HintActions/DragHintAction.h"
#include "hints/Runtime/HintActions/DragWithShadowHintAction.h"
#include "hints/Runtime/HintActions/FollowHintAction.h"
#include "hints/Runtime/HintActions/HideHintAction.h"
#include "hints/Runtime/HintActions/MoveByPointsHintAction.h"
#include "hints/Runtime/HintActions/MoveToHintAction.h"
#include "hints/Runtime/HintActions/ShowHintAction.h"
#include "hints/Runtime/HintActions/TapHintAction.h"

namespace Hints::HintActions {
namespace {

using engine::Vector3;

// Plays hint actions on a real frame loop and logs the view's move events with their frame
// numbers. The tests read that log together with the hand's position, alpha and clip to check both
// the order and the length of the steps.
class HintActionsTest : public ::testing::Test {
protected:
    // One move of the hand, in frame numbers. The stop is -1 while the move is running, so
    // Frames() has a meaning only once it has ended.
    struct Move {
        int begin;
        int stop;
        int Frames() const { return stop - begin; }
    };

    HintActionsTest() {
        view.BeginMove.Add([this] { moves.push_back({driver.frame(), -1}); });
        view.StopMove.Add([this] {
            // Closes the latest move if it is still open. A stop with no open move is ignored and
            // does not overwrite a frame already recorded.
            if (!moves.empty() && moves.back().stop < 0) moves.back().stop = driver.frame();
        });
    }

    // Frames from now until the task completes.
    int FramesUntil(const engine::Task<>& task, int limit = 900) {
        // Counting starts at the call, so frames stepped between ExecuteAsync and here are not
        // included.
        const int start = driver.frame();
        driver.RunUntil([&] { return task.IsCompleted(); }, limit, "the action");
        return driver.frame() - start;
    }

    // Plays the action to its end and names its steps in order: "fade in" and
    // "fade out" (the alpha starting to rise or fall), "move" (a move beginning)
    // and each clip the hand enters ("Tap", "DragStart", "DragEnd"; the idle clip
    // that opens every fade in is left out).
    std::vector<std::string> PlaySteps(IHintAction& action) {
        std::vector<std::string> steps;
        // Taken before the action starts, because a move can begin inside ExecuteAsync itself.
        // Moves of earlier gestures in the same test are skipped.
        std::size_t movesSeen = moves.size();
        auto playing = action.ExecuteAsync({});
        // State and alpha are read after the call, so that hiding the hand at the start of a
        // gesture is not named as a fade out.
        std::string state = scope.HandState();
        float alpha = scope.HandAlpha();
        int direction = 0;
        for (int frame = 0;; ++frame) {
            // Moves are collected before the completion check, so one begun in the call or in the
            // last frame is still listed. Within one frame the order is fade, then clip, then
            // move.
            for (; movesSeen < moves.size(); ++movesSeen) steps.push_back("move");
            // The cap of 900 frames ends the loop for an action that hangs; the success check
            // below then fails.
            if (playing.IsCompleted() || frame == 900) break;
            driver.Step();
            const float nextAlpha = scope.HandAlpha();
            const int nextDirection = nextAlpha > alpha ? 1 : nextAlpha < alpha ? -1 : 0;
            // A fade is named once, when the direction changes to rising or falling. A frame of
            // constant alpha resets the direction to 0, so a second fade the same way after a
            // pause is named again: alphas 0, 0.5, 1, 1 give a single "fade in".
            if (nextDirection != 0 && nextDirection != direction)
                steps.push_back(nextDirection > 0 ? "fade in" : "fade out");
            direction = nextDirection;
            alpha = nextAlpha;
            const std::string nextState = scope.HandState();
            if (nextState != state && nextState != "Idle") steps.push_back(nextState);
            // The idle state is remembered although it is not listed, so a clip that follows it
            // counts as entered anew. This is how the second cycle of a drag shows "DragStart"
            // again.
            state = nextState;
        }
        EXPECT_TRUE(playing.IsCompletedSuccessfully());
        return steps;
    }

    std::vector<Move> moves;  // first: it outlives the scope whose view raises the events
    engine::testing::FrameDriver driver;
    HintsTest::HintsScope scope;
    // Refers into the scope and so must be declared after it.
    Views::HintView& view = scope.View();
};

TEST_F(HintActionsTest, ATapOfTwoCyclesFadesTapsFadesAndWaitsTwiceThenSlidesTheHiddenHandToTheOrigin) {
    auto tap = scope.Action<TapHintAction>();
    tap->SetPosition(Vector3(2.0f, 1.0f, 0.0f)).SetCycles(2).SetDelay(0.5f);
    auto playing = tap->ExecuteAsync({});
    // Hiding and placing the hand happen inside the call, before a frame has run.
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
    EXPECT_EQ(scope.HandPosition(), Vector3(2.0f, 1.0f, 0.0f));

    // Per cycle: idle clip 15, fade in 30, tap clip 30, fade out 30, delay 30 frames.
    driver.Step(60);
    // Frame 60 falls within the first tap clip, which runs from 15 + 30 = 45 to 75.
    EXPECT_EQ(scope.HandState(), "Tap");
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 1.0f);
    driver.Step(60);
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f) << "waiting the delay, hidden";
    EXPECT_TRUE(moves.empty()) << "taps do not move the hand";
    // This reaches frame 255, which is 120 frames into the second cycle. The hand still reads
    // "Tap" there because the state outlasts the clip through the fade and the delay.
    driver.Step(135);
    EXPECT_EQ(scope.HandState(), "Tap") << "second cycle";

    FramesUntil(playing);
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
    // Two cycles of 135 frames make 270, and the slide to the origin adds 5.
    EXPECT_EQ(driver.frame(), 275);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Frames(), 5) << "MinMoveTime: 6 tween updates, the first in the frame it began";
    EXPECT_EQ(scope.HandPosition(), Vector3::zero);
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
}

TEST_F(HintActionsTest, EachGesturePlaysItsStepsInOrderAndLeavesTheHandWhereItEnds) {
    using Steps = std::vector<std::string>;
    // The double tap crosses from one point to the other between its fade out and the next fade
    // in, so the hand travels unseen. A drag moves between its start and end clips, while the hand
    // is visible.
    const Vector3 from(1.0f, 1.0f, 0.0f), to(3.0f, -1.0f, 0.0f);
    // A path of three points is expected as a single move per cycle, not one per segment.
    const std::vector<Vector3> path{Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 2.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f)};
    struct Case {
        const char* name;
        // The action is made when its turn comes, after the previous gesture has left the hand in
        // place.
        std::function<std::shared_ptr<IHintAction>()> make;
        Steps steps;
        Vector3 end;
        float alpha;
    };
    // The cases share one hand, so their order matters: the plain move expects alpha 0 because the
    // double tap before it ended hidden.
    const Case cases[] = {
        {"double tap",
         [&] {
             auto action = scope.Action<DoubleTapHintAction>();
             action->SetPoints(from, to);
             return action;
         },
         {"fade in", "Tap", "fade out", "move", "fade in", "Tap", "fade out"}, to, 0.0f},
        // After a gesture that left the hand transparent: a plain move neither
        // fades it in nor out.
        {"move to",
         [&] {
             auto action = scope.Action<MoveToHintAction>();
             action->SetPosition(from);
             return action;
         },
         {"move"}, from, 0.0f},
        {"drag of two cycles",
         [&] {
             auto action = scope.Action<DragHintAction>();
             // The second cycle begins again at the first point, but the step list shows no move
             // for the way back: the hand is put there without raising a move event.
             action->SetDragPositions(from, to).SetCycles(2);
             return action;
         },
         {"fade in", "DragStart", "move", "DragEnd", "fade out", "fade in", "DragStart", "move", "DragEnd", "fade out"},
         to, 0.0f},
        {"move by points",
         [&] {
             auto action = scope.Action<MoveByPointsHintAction>();
             action->SetPoints(path);
             return action;
         },
         {"fade in", "move", "fade out"}, path.back(), 0.0f},
        {"curved path of two cycles",
         [&] {
             auto action = scope.Action<Custom::MoveByPointsBezierHintAction>();
             action->SetPoints(path).SetCycles(2);
             return action;
         },
         {"fade in", "move", "fade out", "fade in", "move", "fade out"}, path.back(), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = c.make();
        EXPECT_EQ(PlaySteps(*action), c.steps);
        EXPECT_EQ(scope.HandPosition(), c.end);
        EXPECT_FLOAT_EQ(scope.HandAlpha(), c.alpha);
    }
}

// With no cycles there is no fade, clip or delay, and the slide is all that takes time. It starts
// between frames, so its six updates need six frames. After a cycle the first update shares the
// frame in which the slide begins, and five more are enough.
TEST_F(HintActionsTest, ATapOfNoCyclesOnlyPlacesTheHiddenHandAndSlidesItToTheOrigin) {
    auto tap = scope.Action<TapHintAction>();
    tap->SetPosition(Vector3(2.0f, 1.0f, 0.0f)).SetCycles(0);
    auto playing = tap->ExecuteAsync({});
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
    EXPECT_EQ(FramesUntil(playing), 6);
    EXPECT_EQ(scope.HandPosition(), Vector3::zero);
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
}

// At 0.5 s per unit the planar length of 5 gives 2.5 s, which is 150 frames. With 0 per unit the
// length plays no part and the move takes 60 frames.
TEST_F(HintActionsTest, APathDurationIsSecondsPerUnitOfPlanarLengthOrTweenAnimationTimeWhenZero) {
    // (0,0,0) -> (3,4,5) has a planar length of 5; (3,4,5) -> (3,4,-5) none.
    const std::vector<Vector3> points{Vector3(0.0f, 0.0f, 0.0f), Vector3(3.0f, 4.0f, 5.0f), Vector3(3.0f, 4.0f, -5.0f)};
    struct Case {
        float perUnit;
        int moveFrames;
    };
    for (Case c : {Case{0.5f, 150}, Case{0.0f, 60}}) {
        SCOPED_TRACE(c.perUnit);
        // Emptied for each case, so that the check for exactly one move covers this path alone.
        moves.clear();
        auto path = scope.Action<MoveByPointsCustom>();
        path->SetPoints(points).SetDuration(c.perUnit).SetCycles(1);
        auto playing = path->ExecuteAsync({});
        FramesUntil(playing);
        ASSERT_TRUE(playing.IsCompletedSuccessfully());
        ASSERT_EQ(moves.size(), 1u);
        // Frames() is the distance between the first and last frame. Adding 1 counts the frame in
        // which the move began, where the first update already ran.
        EXPECT_EQ(moves[0].Frames() + 1, c.moveFrames);
        // The last segment changes z alone and adds no planar length, yet the hand must still
        // arrive at z = -5.
        EXPECT_EQ(scope.HandPosition(), points.back());
    }
}

// No points are set on these actions. The error does not leave ExecuteAsync as an exception: the
// task is faulted on return, without a frame, and throws when its result is asked for.
TEST_F(HintActionsTest, EveryPathActionFailsOnAnEmptyPointList) {
    std::vector<std::shared_ptr<IHintAction>> actions{scope.Action<MoveByPointsHintAction>(),
                                                      scope.Action<MoveByPointsCustom>(),
                                                      scope.Action<Custom::MoveByPointsBezierHintAction>()};
    for (auto& action : actions) {
        auto playing = action->ExecuteAsync({});
        ASSERT_TRUE(playing.IsFaulted());
        EXPECT_THROW(playing.Result(), engine::IndexOutOfRangeException);
    }
}

// The position is taken when the action is made, not when it runs. The view is moved to (-1, 0) in
// between, and showing the hand brings it back to (4, 4).
TEST_F(HintActionsTest, ShowWithoutAPositionShowsTheHandWhereItStoodWhenTheActionWasMade) {
    view.transform()->SetPosition(Vector3(4.0f, 4.0f, 0.0f));
    auto show = scope.Action<ShowHintAction>();
    view.transform()->SetPosition(Vector3(-1.0f, 0.0f, 0.0f));
    auto playing = show->ExecuteAsync({});
    FramesUntil(playing);
    EXPECT_EQ(scope.HandPosition(), Vector3(4.0f, 4.0f, 0.0f));
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 1.0f);
}

// The fade comes first, so the hand is already transparent while it travels to the far corner.
TEST_F(HintActionsTest, HideFadesTheHandOutAndParksItOffScreen) {
    auto playing = scope.Action<HideHintAction>()->ExecuteAsync({});
    // 30 frames of fade; the move begins in the frame the fade ends and lasts 0.1 s.
    EXPECT_EQ(FramesUntil(playing), 30 + 5);
    EXPECT_EQ(scope.HandPosition(), Vector3(999.0f, 999.0f, 0.0f));
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
}

TEST_F(HintActionsTest, ADragWithShadowCarriesACopyDuringTheMoveAndRemovesItAtTheCycleEnd) {
    engine::Prefab shadowTemplate("Shadow", [](engine::GameObject&) {});
    engine::GameObject* shadow = engine::Instantiate(shadowTemplate);
    // Starts inactive, so that the check during the move proves the gesture switched it on.
    shadow->SetActive(false);
    auto drag = scope.Action<DragWithShadowHintAction>();
    drag->SetShadow(shadow).SetDragPositions(Vector3::zero, Vector3(2.0f, 0.0f, 0.0f)).SetCycles(1);

    auto playing = drag->ExecuteAsync({});
    // Stops at the first frame with a move under way, the phase in which the view carries the
    // shadow. Checking after the end would find it gone.
    driver.RunUntil([&] { return !moves.empty(); });
    EXPECT_TRUE(shadow->activeSelf()) << "the given object is switched on";
    ASSERT_NE(view.CurrentShadow(), nullptr);
    EXPECT_EQ(view.CurrentShadow()->transform()->parent(), view.transform());

    FramesUntil(playing);
    // One more frame runs before the check, which allows the removal to take effect a frame after
    // the task completes.
    driver.Step();
    EXPECT_EQ(view.CurrentShadow(), nullptr);
    EXPECT_EQ(view.transform()->childCount(), 0);
}

// Both ways of losing the target end the follow as a success, but a destroy takes one frame longer
// to be noticed than a deactivation.
TEST_F(HintActionsTest, AFollowEndsAtTheFrameEndAfterItsTargetIsDeactivatedOrDestroyed) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform()->SetPosition(Vector3(1.0f, 2.0f, 0.0f));
        auto follow = scope.Action<FollowHintAction>();
        follow->SetFollowTarget(target->transform(), Vector3(0.0f, 1.0f, 0.0f));

        auto playing = follow->ExecuteAsync({});
        EXPECT_TRUE(scope.Model()->IsMoving) << "raised for one frame, ending other follows";
        driver.Step(2);
        EXPECT_FALSE(scope.Model()->IsMoving);
        target->transform()->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
        driver.Step();
        // The hand is at the target plus the offset: (3, 0) + (0, 1) = (3, 1), one frame after the
        // target moved.
        EXPECT_EQ(scope.HandPosition(), Vector3(3.0f, 1.0f, 0.0f));

        if (destroy) {
            // Destroy only marks the object. It is still there while the next frame's follow loop
            // runs, so the loop finds it missing in the frame after.
            engine::Object::Destroy(target);
        } else {
            target->SetActive(false);
        }
        driver.Step();
        if (destroy) {
            EXPECT_FALSE(playing.IsCompleted()) << "a destroyed target stands until the frame's destroys";
            driver.Step();
        }
        EXPECT_TRUE(playing.IsCompletedSuccessfully());
    }
}

// The target stays active, so nothing but Dispose can end this loop. The task completes inside the
// call, without a further frame; whether it counts as a success is left open here.
TEST_F(HintActionsTest, DisposingAFollowEndsItsLoop) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto follow = scope.Action<FollowHintAction>();
    follow->SetFollowTarget(target->transform());
    auto playing = follow->ExecuteAsync({});
    driver.Step(3);
    follow->Dispose();
    EXPECT_TRUE(playing.IsCompleted());
    follow->Dispose();  // twice does nothing
}

}  // namespace
}  // namespace Hints::HintActions
