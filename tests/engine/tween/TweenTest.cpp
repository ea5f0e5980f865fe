/*
 * Runs tweens frame by frame and checks their timing, values, callbacks, lifetime and awaiting. A
 * test chains settings onto a new tween, steps the driver and compares the animated value and
 * often the `log`, whose entries carry the frame number; a callback fired by a call between two
 * steps gets the number of the frame just finished. A frame lasts 1/60 s unless the driver is
 * given another step. A tween dies when it completes, unless auto-kill is off, and its handles
 * then report it inactive. Getters and setters refer to locals of the test, which must outlive the
 * tween's last update.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace engine::testing {
namespace {

using Tweens = TweenFixture;

// Frames run until `tween` is no longer active (0: still active after `limit`).
int FramesUntilDead(FrameDriver& driver, const Tween& tween, int limit = 600) {
    // The check comes after the step, so a tween that is already dead gives 1, not 0.
    for (int i = 1; i <= limit; ++i) {
        driver.Step();
        if (!tween.IsActive()) return i;
    }
    return 0;
}

TEST_F(Tweens, HalfSecondLinearMoveIsHalfwayAfterFrameFifteenAndEndsExactlyInFrameThirty) {
    Tweener move = DOMove(transform, Vector3(3, -1, 2), 0.5f)->SetEase(Ease::Linear)->OnComplete(log.Note("complete"));
    driver.Step(15);
    EXPECT_EQ(transform->position(), Vector3(1.5f, -0.5f, 1.0f));
    driver.Step(14);
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(log.entries.empty());
    driver.Step();
    EXPECT_TRUE(transform->position().Equals(Vector3(3, -1, 2))) << transform->position();
    EXPECT_EQ(log.entries, std::vector<std::string>{"complete@30"});
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(move);
}

TEST_F(Tweens, DefaultEaseIsOutQuadAndUnsetMeansTheDefault) {
    float byDefault = 0, unset = 0, linear = 0;
    DOTween::To([&] { return byDefault; }, [&](float v) { byDefault = v; }, 1.0f, 0.5f);
    DOTween::To([&] { return unset; }, [&](float v) { unset = v; }, 1.0f, 0.5f).SetEase(Ease::Unset);
    DOTween::To([&] { return linear; }, [&](float v) { linear = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    // Halfway, OutQuad is 1 - (1 - 0.5)^2 = 0.75 against the linear 0.5, so this one sample is
    // enough to tell the eases apart.
    driver.Step(15);
    EXPECT_NEAR(byDefault, 0.75f, 1e-5f);  // OutQuad(0.5)
    EXPECT_NEAR(unset, 0.75f, 1e-5f);
    EXPECT_NEAR(linear, 0.5f, 1e-5f);
}

TEST_F(Tweens, ZeroDurationAppliesTheEndValueAndCompletesInTheFirstUpdate) {
    Tweener jump = DOMove(transform, Vector3(4, 0, 0), 0.0f)
                       ->SetLoops(2)
                       ->OnUpdate(log.Note("update"))
                       ->OnStepComplete(log.Note("step"))
                       ->OnComplete(log.Note("complete"));
    EXPECT_EQ(transform->position(), Vector3::zero) << "nothing happens before the first tween update";
    driver.Step();
    EXPECT_TRUE(transform->position().Equals(Vector3(4, 0, 0)));
    // Both loops of zero length end in a single update: the step callback runs once for each loop,
    // update and complete once in total.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"update@1", "step@1", "step@1", "complete@1"}));
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(Tweens, StartValueIsCapturedAtTheFirstTweenUpdateNotWhenMade) {
    DOMoveX(transform, 2.0f, 0.5f).SetEase(Ease::Linear);
    transform->SetPosition(Vector3(1, 0, 0));  // after the tween was made, before it starts
    driver.Step(15);
    // 15 frames are half of the way from 1 to 2. A start captured when the tween was made would
    // give 1.0, halfway from 0 to 2.
    EXPECT_NEAR(transform->position().x, 1.5f, 1e-5f);
}

// Where a tween is made decides its first update: phase 6 of the same frame when
// made before it (Update), of the next frame when made after it (LateUpdate).
TEST(TweenStart, ATweenMadeInUpdateStartsThatFrameAndOneMadeInLateUpdateTheNext) {
    struct Case {
        bool inUpdate;
        float afterFrameTwo;
        int endFrame;
    };
    // Made in frame 2's Update, the tween advances by 1/60 s of its 0.5 s in that same frame, 1/30
    // of the way from 1 to 2, and its 30 updates are frames 2 to 31. Made in LateUpdate, it still
    // stands at 1 after frame 2 and runs in frames 3 to 32.
    for (Case c : {Case{true, 1.0f + 1.0f / 30.0f, 31}, Case{false, 1.0f, 32}}) {
        SCOPED_TRACE(c.inUpdate ? "Update" : "LateUpdate");
        // A new driver for each case starts the frame count over, which `make` relies on when it
        // waits for frame 2.
        FrameDriver driver;
        Transform* mover = GameObject::Create("Mover")->transform();
        auto* script = mover->gameObject()->AddComponent<FrameScript>();
        int completedIn = 0;
        auto make = [&] {
            if (Time::frameCount != 2) return;
            mover->SetPosition(Vector3(1, 0, 0));
            DOMoveX(mover, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { completedIn = Time::frameCount; });
        };
        (c.inUpdate ? script->update : script->lateUpdate) = make;
        driver.Step(2);
        EXPECT_NEAR(mover->position().x, c.afterFrameTwo, 1e-5f);
        driver.Step(40);
        EXPECT_EQ(completedIn, c.endFrame);
    }
}

// Float frame steps can sum to a hair under the duration (50 x 0.02f < 1); the
// tween still ends in the frame whose nominal time reaches it, as a Delay does.
TEST(TweenStart, FrameStepsThatFallShortOfTheDurationStillEndInTime) {
    struct Case {
        float step, duration;
        int frames;
    };
    for (Case c : {Case{0.02f, 1.0f, 50}, Case{0.1f, 0.3f, 3}, Case{1.0f / 30.0f, 2.0f, 60}}) {
        SCOPED_TRACE(c.step);
        FrameDriver driver(c.step);
        float x = 0;
        Tweener t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, c.duration);
        EXPECT_EQ(FramesUntilDead(driver, t), c.frames);
        // The value has to be exactly the end value, even where the summed steps stay a little
        // below the duration.
        EXPECT_EQ(x, 1.0f);
    }
}

TEST_F(Tweens, KillingWithoutCompletingLeavesTheTargetWhereItStands) {
    Tweener move = DOMoveX(transform, 1.0f, 0.5f)
                       ->SetEase(Ease::Linear)
                       ->OnComplete(log.Note("complete"))
                       ->OnKill(log.Note("kill"));
    driver.Step(10);
    move.Kill();
    const float stoppedAt = transform->position().x;
    // 10 of 30 frames are a third of the way. The entry `kill@10` shows that OnKill runs inside
    // Kill() itself, as the next step would have stamped it 11.
    EXPECT_NEAR(stoppedAt, 1.0f / 3.0f, 1e-5f);
    driver.Step(30);
    EXPECT_EQ(transform->position().x, stoppedAt);
    EXPECT_EQ(log.entries, std::vector<std::string>{"kill@10"});
    EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, CompleteAndKillWithCompleteJumpToTheEndAndRunOnComplete) {
    for (bool viaKill : {false, true}) {
        SCOPED_TRACE(viaKill ? "Kill(true)" : "Complete()");
        // The log and the driver are shared by both passes. The frame stamps therefore differ
        // between them, and the checks count events by name.
        log.entries.clear();
        transform->SetPosition(Vector3::zero);
        Tweener move = DOMoveX(transform, 1.0f, 0.5f)->OnComplete(log.Note("complete"))->OnKill(log.Note("kill"));
        driver.Step(5);
        if (viaKill)
            move.Kill(true);
        else
            move.Complete();
        EXPECT_EQ(transform->position().x, 1.0f);
        EXPECT_EQ(log.Count("complete"), 1);
        EXPECT_EQ(log.Count("kill"), 1);
        EXPECT_FALSE(move.IsActive());
    }
}

TEST_F(Tweens, ATweenOfADestroyedTargetIsKilledWithoutWritingToIt) {
    int writes = 0;
    float value = 0;
    GameObject* owner = GameObject::Create("Owner");
    Tweener byTarget = DOTween::To([&] { return value; }, [&](float v) { value = v, ++writes; }, 1.0f, 1.0f)
                           .SetTarget(owner)
                           .OnKill(log.Note("valueKilled"));
    DOMove(transform, Vector3(5, 5, 5), 1.0f).OnKill(log.Note("moveKilled")).OnComplete(log.Note("complete"));
    // A tween made for the object it writes to keeps that guard whatever target it is given later.
    float guarded = 0;
    DOTween::To(
        owner, [&] { return guarded; }, [&](float v) { guarded = v, ++writes; }, 1.0f, 1.0f)
        .SetTarget(nullptr)
        .OnKill(log.Note("guardedKilled"));
    driver.Step(5);
    Object::Destroy(owner);
    Object::Destroy(box);  // both go at the end of the next frame; after that a write would hit freed memory
    driver.Step();
    // Frame 6 may still write, because the objects live until its end, so the count is taken after
    // it. The tweens find their objects gone in frame 7 and are killed before they write.
    const int writesBefore = writes;
    driver.Step(60);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"valueKilled@7", "moveKilled@7", "guardedKilled@7"}));
    EXPECT_FALSE(byTarget.IsActive());

    // A paused tween dies with its target too.
    GameObject* paused = GameObject::Create("Paused");
    Tweener held = DOMove(paused->transform(), Vector3::one, 1.0f).Pause().OnKill(log.Note("pausedKilled"));
    Object::Destroy(paused);
    driver.Step(2);
    EXPECT_FALSE(held.IsActive());
    EXPECT_EQ(log.Count("pausedKilled"), 1);
}

TEST_F(Tweens, LoopTypesRepeatBackwardsOrOnwards) {
    struct Case {
        LoopType type;
        float atFrame45, atEnd;
    };
    // At frame 45 the second loop is halfway. Restart runs from 0 to 1 again and Yoyo from 1 back
    // to 0, so both are at 0.5; Incremental goes on from 1 to 2 and is at 1.5. Restart and Yoyo
    // differ only at the end, 1 against 0.
    for (Case c : {Case{LoopType::Restart, 0.5f, 1.0f}, Case{LoopType::Yoyo, 0.5f, 0.0f},
                   Case{LoopType::Incremental, 1.5f, 2.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        log.entries.clear();
        float x = 0;
        Tweener t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetLoops(2, c.type)
                        .OnStepComplete(log.Note("step"))
                        .OnComplete(log.Note("complete"));
        driver.Step(15);
        EXPECT_NEAR(x, 0.5f, 1e-5f);
        driver.Step(30);
        EXPECT_NEAR(x, c.atFrame45, 1e-5f);
        driver.Step(15);
        EXPECT_EQ(x, c.atEnd);
        EXPECT_EQ(log.Count("step"), 2);
        EXPECT_EQ(log.Count("complete"), 1);
        EXPECT_FALSE(t.IsActive());
        driver.Step(200);
    }
}

TEST_F(Tweens, EndlessLoopsRunUntilKilledAndCannotBeCompleted) {
    Tweener spin = DOMoveX(transform, 1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnStepComplete(log.Note("step"));
    driver.Step(600);
    // A loop of 0.25 s takes 15 frames, so 600 frames finish 40 loops.
    EXPECT_EQ(log.Count("step"), 40);
    // An endless tween has no end to jump to: Complete() leaves it running, and Kill(true) kills
    // it without running OnComplete.
    spin.Complete();
    EXPECT_TRUE(spin.IsActive());
    EXPECT_TRUE(std::isinf(spin.Duration()));
    spin.OnComplete(log.Note("complete")).Kill(true);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_EQ(log.Count("complete"), 0);

    EXPECT_EQ(DOMoveX(transform, 1.0f, 1.0f).SetLoops(-5).Loops(), -1);
    EXPECT_EQ(DOMoveX(transform, 1.0f, 1.0f).SetLoops(0).Loops(), 1);
}

TEST_F(Tweens, SpeedBasedDurationIsTheDistanceOverTheSpeed) {
    // With SetSpeedBased the last argument is units per second: 2 units at 4 per second take 0.5
    // s, or 30 frames.
    Tweener move = DOMove(transform, Vector3(0, 2, 0), 4.0f).SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_EQ(FramesUntilDead(driver, move), 30);
    EXPECT_TRUE(transform->position().Equals(Vector3(0, 2, 0)));

    // Completing one that has not started yet still reaches its end, however slow it is.
    DOMoveX(transform, 10.0f, 0.1f).SetSpeedBased().Complete();
    // 10 units at 0.1 per second would take 100 s. No step has run since the tween was made, and
    // the end value is there all the same.
    EXPECT_EQ(transform->position().x, 10.0f);
    // No speed: a warning, and it arrives at once.
    Tweener stuck = DOMoveX(transform, 0.0f, 0.0f).SetSpeedBased();
    driver.Step();
    EXPECT_FALSE(stuck.IsActive());
    EXPECT_EQ(transform->position().x, 0.0f);
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "positive speed"));
}

TEST_F(Tweens, IgnoringTheTimeScaleCountsUnscaledTime) {
    Time::timeScale = 0.5f;
    Tweener scaled = DOMoveX(transform, 1.0f, 0.5f);
    float x = 0;
    Tweener unscaled = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f).SetUpdate(true);
    int scaledEnd = 0, unscaledEnd = 0;
    // 0 means not seen dead yet, so each variable keeps the first frame in which its tween was
    // gone. At half speed, 0.5 s of scaled time takes 60 frames; 80 leave room to record a late
    // end.
    for (int frame = 1; frame <= 80; ++frame) {
        driver.Step();
        if (!scaledEnd && !scaled.IsActive()) scaledEnd = frame;
        if (!unscaledEnd && !unscaled.IsActive()) unscaledEnd = frame;
    }
    EXPECT_EQ(unscaledEnd, 30);
    EXPECT_EQ(scaledEnd, 60);
}

TEST_F(Tweens, TheDelayHandsItsLeftoverTimeOnAndStartValuesAreTakenWhenItEnds) {
    DOMoveX(transform, 2.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.25f)
        .OnStart(log.Note("start"))
        .OnComplete(log.Note("complete"));
    driver.Step(10);
    transform->SetPosition(Vector3(1, 0, 0));  // during the delay
    driver.Step(20);
    // The delay takes frames 1 to 15, so frame 30 is halfway through the move. The start is the x
    // = 1 set after frame 10; read at creation it would have been 0, and the value here 1.0.
    EXPECT_NEAR(transform->position().x, 1.5f, 1e-5f) << "0.25 s into the move from x = 1";
    driver.Step(15);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"start@15", "complete@45"}));
}

TEST_F(Tweens, CallbacksRunInTheirOrder) {
    std::vector<std::string> order;
    auto note = [&](const char* what) { return [&order, what] { order.push_back(what); }; };
    DOMoveX(transform, 1.0f, 1.0f / 30.0f)
        .SetLoops(2)
        .OnStart(note("start"))
        .OnPlay(note("play"))
        .OnUpdate(note("update"))
        .OnStepComplete(note("step"))
        .OnComplete(note("complete"))
        .OnKill(note("kill"));
    driver.Step(6);
    // A loop of 1/30 s takes two frames, so two updates come before each step. In a loop's last
    // frame the update callback runs before the step, and complete and kill follow only after the
    // last loop.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "play", "update", "update", "step", "update", "update", "step",
                                               "complete", "kill"}));
}

TEST_F(Tweens, CallbacksMayKillAndMakeTweensDuringTheUpdate) {
    float a = 0, b = 0, c = 0;
    Tweener later;
    Tweener victim = DOTween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweener self = DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
                       .SetEase(Ease::Linear)
                       .OnComplete(log.Note("selfComplete"));
    // Set in a separate statement because the lambda captures `self` by reference and kills
    // through it, so the variable has to hold the tween first. The tween is killed from inside its
    // own update, which must neither complete it nor disturb the rest of the pass.
    self.OnUpdate([&] {
        if (Time::frameCount != 3) return;
        victim.Kill();
        later = DOTween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
        self.Kill();
    });
    // `victim` was made first, so it moved in frame 3 before `self` killed it.
    driver.Step(3);
    const float victimAt = b;
    EXPECT_NEAR(victimAt, 3.0f / 60.0f, 1e-5f);
    EXPECT_EQ(c, 0.0f) << "a tween made during the update starts at the next one";
    driver.Step(15);
    EXPECT_EQ(b, victimAt);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(log.Count("selfComplete"), 0);
}

TEST_F(Tweens, AFailingCallbackIsLoggedAndAFailingSetterKillsItsTween) {
    driver.logs().ExpectErrors();
    float x = 0;
    // This callback throws in each update, yet the tween runs to its end: the failure is logged
    // and costs nothing more. A setter that throws is different, since the value can't be written;
    // that tween is killed in its first frame, and OnKill still runs.
    Tweener noisy = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f).OnUpdate([] {
        throw std::runtime_error("callback broke");
    });
    Tweener broken = DOTween::To([] { return 0.0f; }, [](float) { throw MissingReferenceException(); }, 1.0f, 0.5f)
                         .OnKill(log.Note("kill"));
    driver.Step(30);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(noisy.IsActive());
    EXPECT_TRUE(driver.logs().Contains("callback broke"));
    EXPECT_EQ(log.entries, std::vector<std::string>{"kill@1"});
    EXPECT_TRUE(driver.logs().Contains(LogType::Error, "setter failed"));
}

TEST_F(Tweens, PauseHoldsTheTweenAndPlayResumesIt) {
    Tweener move = DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear).OnPlay(log.Note("play"));
    driver.Step(10);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    const float held = transform->position().x;
    driver.Step(10);
    EXPECT_EQ(transform->position().x, held);
    move.Play();
    EXPECT_EQ(FramesUntilDead(driver, move), 20);
    // Play() was called after frame 20, but the second entry is stamped 21: OnPlay runs with the
    // tween's next update, not within the call.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"play@1", "play@21"}));
}

TEST_F(Tweens, WithoutAutoKillACompletedTweenStaysAndCanRestartOrJump) {
    Tweener move =
        DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(log.Note("complete"));
    driver.Step(40);
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(move.Elapsed(), 0.5f);

    move.Restart();
    // Restart() puts the start value back at once, without a step. The tween then takes its full
    // 30 frames again, from frame 40 to 70, and OnComplete runs a second time.
    EXPECT_EQ(transform->position().x, 0.0f);
    driver.Step(30);
    EXPECT_EQ(transform->position().x, 1.0f);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"complete@30", "complete@70"}));

    move.Goto(0.125f);
    EXPECT_NEAR(transform->position().x, 0.25f, 1e-6f);
    // 0.125 s is a quarter of the duration, hence x = 0.25. Goto() writes the value but leaves the
    // tween stopped, so the next 10 steps don't move it.
    EXPECT_FALSE(move.IsPlaying());
    driver.Step(10);
    EXPECT_NEAR(transform->position().x, 0.25f, 1e-6f);
    move.Kill();
    EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, DeadAndEmptyHandlesAreInert) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    // An empty handle accepts the whole chain, so callers needn't check it before they configure
    // or kill. Waiting on it is over at once instead of hanging.
    empty.SetEase(Ease::InBack).OnComplete([] {}).Kill();
    empty.Complete();
    EXPECT_EQ(empty.Duration(), 0.0f);
    EXPECT_TRUE(empty.AwaitForComplete().IsCompletedSuccessfully());

    Tween held = DOMoveX(transform, 1.0f, 0.1f);
    Tween copy = held;
    EXPECT_TRUE(held == copy);
    EXPECT_FALSE(held == empty);
    driver.Step(10);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_TRUE(held == copy);
    copy.Restart();  // a dead tween cannot come back
    driver.Step();
    EXPECT_FALSE(held.IsActive());
}

// --- Awaiting ---------------------------------------------------------------

Task<> AwaitTween(Tween tween, CancellationToken token, std::vector<std::string>* out) {
    // The tween and the token are by-value parameters, so the coroutine holds its own copies while
    // suspended; `out` is a plain pointer, and its vector must outlive the wait. Cancellation is
    // caught here, so the returned task ends successfully either way and only the entry tells
    // which way it went.
    try {
        co_await tween.AwaitForComplete(token);
        out->push_back("awaited@" + std::to_string(Time::frameCount));
    } catch (const OperationCanceledException&) {
        out->push_back("canceled@" + std::to_string(Time::frameCount));
    }
}

TEST_F(Tweens, AwaitingFinishesWhenTheTweenCompletesAndKeepsTheUsersCallback) {
    Tweener move = DOMoveX(transform, 1.0f, 0.5f).OnComplete(log.Note("complete"));
    Task<> waiting = AwaitTween(move, {}, &log.entries);
    driver.Step(29);
    EXPECT_FALSE(waiting.IsCompleted());
    driver.Step();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"complete@30", "awaited@30"}));
}

TEST_F(Tweens, AwaitingFinishesWhenTheTweenIsKilled) {
    Tweener move = DOMoveX(transform, 1.0f, 0.5f);
    CancellationTokenSource source;
    Task<> waiting = AwaitTween(move, source.Token(), &log.entries);
    driver.Step(5);
    move.Kill();
    // No step lies in between: Kill() itself resumes the waiter, and the wait counts as finished,
    // not as cancelled.
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    source.Cancel();  // after the end: changes nothing
    EXPECT_EQ(log.entries, std::vector<std::string>{"awaited@5"});
}

TEST_F(Tweens, CancellingTheTokenKillsTheTweenWhereItStandsAndCancelsTheWait) {
    Tweener move =
        DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
    CancellationTokenSource source;
    Task<> waiting = AwaitTween(move, source.Token(), &log.entries);
    driver.Step(15);
    source.Cancel();
    EXPECT_FALSE(move.IsActive());
    EXPECT_NEAR(transform->position().x, 0.5f, 1e-5f);
    driver.Step(20);
    EXPECT_NEAR(transform->position().x, 0.5f, 1e-5f);
    // Cancel() acts without waiting for a frame: the tween is killed first, then the waiter gets
    // its exception. OnComplete does not run.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"kill@15", "canceled@15"}));

    // A token that is already cancelled kills at once.
    Tweener other = DOMoveX(transform, 1.0f, 0.5f);
    // Awaited directly, because AwaitTween catches the cancellation and its own task would end
    // successfully.
    Task<> direct = other.AwaitForComplete(source.Token());
    EXPECT_TRUE(direct.IsCanceled());
    EXPECT_FALSE(other.IsActive());
}

TEST_F(Tweens, WaitingForTheKillOutlastsACompletionWithoutAutoKill) {
    Tweener move = DOMoveX(transform, 1.0f, 0.5f).SetAutoKill(false);
    Task<> completion = move.AsyncWaitForCompletion();
    Task<> kill = move.AsyncWaitForKill();
    driver.Step(30);
    EXPECT_TRUE(completion.IsCompleted());
    EXPECT_FALSE(kill.IsCompleted());
    EXPECT_TRUE(move.AwaitForComplete().IsCompletedSuccessfully()) << "it has completed already";
    move.Kill();
    EXPECT_TRUE(kill.IsCompleted());
}

TEST_F(Tweens, TheRuntimeResetKillsEveryTweenSilentlyAndAbandonsItsAwaiters) {
    Tweener move = DOMoveX(transform, 1.0f, 0.5f).OnKill(log.Note("kill")).OnComplete(log.Note("complete"));
    Task<> waiting = AwaitTween(move, {}, &log.entries);
    DOTween::defaultEaseType = Ease::Linear;
    driver.Step(3);
    RuntimeReset::ResetAll();
    EXPECT_FALSE(move.IsActive());
    // The empty log shows that neither OnKill nor OnComplete ran and that AwaitTween reached
    // neither of its two entries. Its task can be canceled although it catches the exception,
    // because its body was never continued.
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(waiting.IsCanceled()) << "the awaiting coroutine is dropped, not resumed";
    EXPECT_EQ(DOTween::defaultEaseType, Ease::OutQuad);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

}  // namespace
}  // namespace engine::testing
