/*
 * Checks when each frame wait ends by stepping the task layer's frame by hand and comparing frame
 * numbers or log order. A test makes a wait, then either steps frames until the player loop
 * finishes it, or ends it early through a token, a runtime reset or the operation it awaits. Small
 * coroutines write to a log, so its order shows whether they resumed inside the call that ended
 * the wait. Time and the player loop are shared by the whole process, so table cases that depend
 * on frame numbers reset the clock first.
 */
#include "engine/async/FrameWaits.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameStepper.h"
#include "engine/async/AsyncOperationTask.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

using testing::AsyncTest;
using Log = std::vector<std::string>;

// Expected frame numbers count from the clock reset in SetUp: the first stepped frame is 1, and
// anything made before it belongs to frame 0.
class FrameWaitsTest : public AsyncTest {
protected:
    // One frame of the real order, with game work in the behaviours' Update
    // phase (between the Update and LateUpdate timings).
    static void FrameWithUpdateWork(const std::function<void()>& update) {
        // Same order as StepFrame, which has no gap for game work. Keep the two in step, or the
        // waits made in `update` are tested against a different frame.
        Time::Advance(testing::kStep);
        MainThreadQueue::Drain();
        PlayerLoop::Run(PlayerLoopTiming::Update);
        update();
        PlayerLoop::Run(PlayerLoopTiming::LateUpdate);
        PlayerLoop::Run(PlayerLoopTiming::EndOfFrame);
    }

    // Frame number in which the task completed, or 0 if not within `limit` frames.
    static int FrameOfCompletion(const Task<>& task, int limit = 200) {
        // Completion is tested before each step, so a task that is already finished costs no
        // frame. If that happens in frame 0 the result is 0, the same as for a timeout.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) testing::StepFrame();
        return task.IsCompleted() ? Time::frameCount : 0;
    }
};

TEST_F(FrameWaitsTest, HalfASecondDelayEndsInFrameThirtyWhereverItIsMadeInFrameZero) {
    Task<> beforeFirstFrame = Delay(0.5f);
    // 0.5 s at 1/60 s a step is 30 steps, and the first of them is frame 1.
    EXPECT_EQ(FrameOfCompletion(beforeFirstFrame), 30);
}

TEST_F(FrameWaitsTest, TheFrameADelayIsMadeInDoesNotCount) {
    // Made in frame 5: before the Update timing (as from Start or input), inside
    // one of its continuations, or in the behaviours' Update. All end 30 frames later.
    testing::StepFrames(4);
    // A default task already counts as succeeded, so a delay that was never assigned would fail
    // the EXPECT_FALSE below.
    Task<> beforeUpdate, inContinuation, inUpdate;
    // Returning false makes this a one-time action, so its delay is made once, inside frame 5's
    // Update run.
    PlayerLoop::AddAction(PlayerLoopTiming::Update, [&] {
        inContinuation = Delay(0.5f);
        return false;
    });
    // Frame 5 is written out because the delays must be made at three different points within it.
    Time::Advance(testing::kStep);
    MainThreadQueue::Drain();
    beforeUpdate = Delay(0.5f);
    PlayerLoop::Run(PlayerLoopTiming::Update);
    inUpdate = Delay(0.5f);
    PlayerLoop::Run(PlayerLoopTiming::LateUpdate);
    PlayerLoop::Run(PlayerLoopTiming::EndOfFrame);
    ASSERT_EQ(Time::frameCount, 5);
    // 5 + 29 is frame 34, where all three must still be pending; the single step after it is frame
    // 35, 30 frames after they were made.
    testing::StepFrames(29);
    EXPECT_FALSE(beforeUpdate.IsCompleted() || inContinuation.IsCompleted() || inUpdate.IsCompleted());
    testing::StepFrame();
    EXPECT_TRUE(beforeUpdate.IsCompleted() && inContinuation.IsCompleted() && inUpdate.IsCompleted());
}

TEST_F(FrameWaitsTest, DelaysAddFloatStepsWithoutEndingAFrameLate) {
    struct Case {
        float seconds;
        float step;
        int frames;
    };
    // Each frame count is seconds divided by step, such as 100 / 0.02 = 5000. Repeated float
    // addition can land just short of the target, and a plain comparison would then need one more
    // frame; the long case gives that error the most room to grow.
    for (auto c : {Case{1.0f, 0.02f, 50}, Case{0.1f, 0.1f, 1}, Case{2.0f, 1.0f / 30.0f, 60}, Case{100.0f, 0.02f, 5000}}) {
        SCOPED_TRACE(::testing::PrintToString(c.seconds) + " s at " + ::testing::PrintToString(c.step));
        Time::Reset();
        auto delay = Delay(c.seconds);
        int frames = 0;
        // The five spare frames let a late delay show up as a wrong count instead of looping
        // without end.
        while (!delay.IsCompleted() && frames < c.frames + 5) {
            testing::StepFrame(c.step);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(FrameWaitsTest, AnUnscaledDelayIgnoresTheTimeScale) {
    // At half scale a step adds 1/120 s of scaled time, so 0.5 s takes 60 frames, while the
    // unscaled delay still takes 30.
    Time::timeScale = 0.5f;
    auto scaled = Delay(0.5f);
    auto unscaled = Delay(0.5f, true);
    int scaledFrame = 0, unscaledFrame = 0;
    for (int i = 0; i < 80; ++i) {
        testing::StepFrame();
        // Zero means not seen yet, which works because the first frame checked is 1. Only the
        // first frame that finds the task complete is kept.
        if (!scaledFrame && scaled.IsCompleted()) scaledFrame = Time::frameCount;
        if (!unscaledFrame && unscaled.IsCompleted()) unscaledFrame = Time::frameCount;
    }
    EXPECT_EQ(unscaledFrame, 30);
    EXPECT_EQ(scaledFrame, 60);
}

// No frame is stepped here: zero and negative lengths must give a task that is finished when the
// call returns.
TEST_F(FrameWaitsTest, EmptyWaitsFinishSynchronously) {
    EXPECT_TRUE(Delay(0.0f).IsCompletedSuccessfully());
    EXPECT_TRUE(Delay(-1.0f).IsCompletedSuccessfully());
    EXPECT_TRUE(DelayFrame(0).IsCompletedSuccessfully());
}

TEST_F(FrameWaitsTest, DelayFrameEndsThatManyFramesLater) {
    testing::StepFrames(2);
    // Made in frame 2, so three frames later is frame 5.
    EXPECT_EQ(FrameOfCompletion(DelayFrame(3)), 5);
}

// Where each wait resumes, as "frame:timing", for a wait made in frame 1 during
// the behaviours' Update (after the Update timing, before LateUpdate).
TEST_F(FrameWaitsTest, EachWaitResumesAtItsTimingRelativeToWhereItWasMade) {
    struct Case {
        const char* name;
        std::function<Task<>()> make;
        std::string expected;
    };
    // Yield ends at the next run of its timing, which for LateUpdate is still in frame 1.
    // NextFrame skips what is left of the current frame, so the same timing gives frame 2. For
    // Update the two agree, because frame 1's Update run is already over.
    const std::vector<Case> cases = {
        {"Yield(Update)", [] { return Yield(); }, "2:Update"},
        {"Yield(LateUpdate)", [] { return Yield(PlayerLoopTiming::LateUpdate); }, "1:LateUpdate"},
        {"NextFrame(LateUpdate)", [] { return NextFrame(PlayerLoopTiming::LateUpdate); }, "2:LateUpdate"},
        {"NextFrame()", [] { return NextFrame(); }, "2:Update"},
        {"WaitForEndOfFrame", [] { return WaitForEndOfFrame(); }, "1:EndOfFrame"},
        {"DelayFrame(1, EndOfFrame)", [] { return DelayFrame(1, PlayerLoopTiming::EndOfFrame); }, "2:EndOfFrame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from frame 0, so its wait is made in frame 1 as the table
        // expects.
        RuntimeReset::ResetAll();
        Time::Reset();
        std::string resumed;
        Task<> wait;
        FrameWithUpdateWork([&] {
            wait = c.make();
            // A marker added after the wait runs right after it at the same timing
            // and records the first run that sees the wait finished.
            for (auto timing : {PlayerLoopTiming::Update, PlayerLoopTiming::LateUpdate, PlayerLoopTiming::EndOfFrame})
                PlayerLoop::AddAction(timing, [&resumed, &wait, timing] {
                    // Indexed by the enum's value, so the names must stand in the order of
                    // PlayerLoopTiming.
                    static const char* names[] = {"Update", "LateUpdate", "EndOfFrame"};
                    if (resumed.empty() && wait.IsCompleted())
                        resumed = std::to_string(Time::frameCount) + ":" + names[static_cast<int>(timing)];
                    // Once one marker has recorded the resume, the others stop at their next run
                    // too. They refer to locals of this case, so they must not run after it.
                    return resumed.empty();
                });
        });
        testing::StepFrames(3);
        EXPECT_EQ(resumed, c.expected);
    }
}

TEST_F(FrameWaitsTest, WaitUntilChecksFromTheNextRunOncePerFrame) {
    int checks = 0;
    bool ready = true;
    // The predicate is not called when the wait is made. It then runs in frames 1, 2 and 3 and
    // first holds in frame 3, which gives three checks.
    auto wait = WaitUntil([&] {
        ++checks;
        return ready && Time::frameCount >= 3;
    });
    EXPECT_EQ(checks, 0);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(FrameOfCompletion(wait), 3);
    EXPECT_EQ(checks, 3);

    int whileChecks = 0;
    // The first check gives 1 < 2 and keeps waiting; the second gives 2 < 2 and ends the wait,
    // hence two frames.
    auto whileWait = WaitWhile([&] { return ++whileChecks < 2; });
    EXPECT_EQ(whileChecks, 0);
    testing::StepFrames(2);
    EXPECT_TRUE(whileWait.IsCompletedSuccessfully());
}

TEST_F(FrameWaitsTest, APredicateThatThrowsFaultsItsWait) {
    auto wait = WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
    testing::StepFrame();
    ASSERT_TRUE(wait.IsFaulted());
    // Result rethrows the stored exception and also observes it; left unobserved, the fault would
    // fail the test through the fixture's handler.
    EXPECT_THROW(wait.Result(), std::runtime_error);
}

// Catching the cancellation lets this coroutine finish normally and note the frame it was resumed
// in. The log is held by pointer and must outlive the wait.
Task<> WaitAndLog(Task<> wait, Log* log) {
    try {
        co_await wait;
        log->push_back("finished");
    } catch (const OperationCanceledException&) {
        log->push_back("canceled at frame " + std::to_string(Time::frameCount));
    }
}

TEST_F(FrameWaitsTest, CancellingAWaitEndsItInsideTheCancelCall) {
    struct Case {
        const char* name;
        std::function<Task<>(CancellationToken)> make;
    };
    const std::vector<Case> cases = {
        {"Delay", [](CancellationToken t) { return Delay(10.0f, t); }},
        {"DelayFrame", [](CancellationToken t) { return DelayFrame(100, t); }},
        {"Yield", [](CancellationToken t) { return Yield(PlayerLoopTiming::EndOfFrame, t); }},
        {"NextFrame", [](CancellationToken t) { return NextFrame(PlayerLoopTiming::LateUpdate, t); }},
        {"WaitForEndOfFrame", [](CancellationToken t) { return WaitForEndOfFrame(t); }},
        {"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
        {"WaitWhile", [](CancellationToken t) { return WaitWhile([] { return true; }, t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        CancellationTokenSource source;
        Log log;
        // Each would end at frame 1's LateUpdate or later; the cancel comes before.
        auto work = WaitAndLog(c.make(source.Token()), &log);
        FrameWithUpdateWork([&] {
            source.Cancel();
            log.push_back("Cancel returned");
        });
        // The coroutine's entry comes before "Cancel returned", so it was resumed inside Cancel
        // and not by a later timing of the frame.
        EXPECT_EQ(log, (Log{"canceled at frame 1", "Cancel returned"}));
        // One more frame shows that a canceled wait does not resume its awaiter a second time.
        testing::StepFrame();
        EXPECT_EQ(log.size(), 2u);
    }
}

TEST_F(FrameWaitsTest, AWaitWithACancelledTokenIsCanceledAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    // Delay(0) would otherwise finish successfully at once, so this case shows that the token
    // takes precedence over the empty wait.
    for (auto wait : {Delay(1.0f, source.Token()), Delay(0.0f, source.Token()), DelayFrame(1, source.Token()),
                      Yield(source.Token()), WaitUntil([] { return true; }, source.Token())})
        EXPECT_TRUE(wait.IsCanceled());
}

// Tells the two ways out apart: the guard counts whenever the coroutine frame is destroyed,
// `resumed` only when the delay finishes normally.
Task<> GuardedWait(int* destroyed, int* resumed) {
    struct Guard {
        int* count;
        ~Guard() { ++*count; }
    } guard{destroyed};
    co_await Delay(10.0f);
    ++*resumed;
}

TEST_F(FrameWaitsTest, TheRuntimeResetDestroysPendingWaitsWithoutResumingThem) {
    int destroyed = 0, resumed = 0;
    // One wait has no handle left and the other is kept, so the reset must destroy both kinds,
    // giving a count of 2.
    GuardedWait(&destroyed, &resumed).Forget();
    Task<> kept = GuardedWait(&destroyed, &resumed);
    testing::StepFrame();
    RuntimeReset::ResetAll();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(kept.IsCanceled());
    // The 10 s delay needs 600 frames, so 700 go well past the point where a surviving wait would
    // resume.
    testing::StepFrames(700);
    EXPECT_EQ(resumed, 0);
}

class OperationAwaitTest : public AsyncTest {};

Task<> AwaitOperation(AsyncOperation* operation, Log* log) {
    co_await *operation;
    log->push_back("resumed");
}

TEST_F(OperationAwaitTest, AwaitingAnOperationResumesInsideItsFinish) {
    AsyncOperation operation;
    Log log;
    auto waiting = AwaitOperation(&operation, &log);
    EXPECT_TRUE(log.empty());
    operation.Finish();
    log.push_back("Finish returned");
    EXPECT_EQ(log, (Log{"resumed", "Finish returned"}));

    // Awaiting an operation that has already finished does not suspend, so the coroutine is
    // complete when the call returns.
    auto again = AwaitOperation(&operation, &log);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
}

TEST_F(OperationAwaitTest, CancellingTheTokenEndsTheWaitButNotTheOperation) {
    AsyncOperation operation;
    CancellationTokenSource source;
    auto wait = ToTask(operation, source.Token());
    source.Cancel();
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(operation.isDone());
    // The operation outlives the canceled wait, and its later finish must not change the wait's
    // outcome.
    operation.Finish();
    EXPECT_TRUE(wait.IsCanceled());
}

TEST_F(OperationAwaitTest, AnOperationDestroyedBeforeItFinishesAbandonsTheWait) {
    Log log;
    // Declared outside the block so that the task can still be read after the operation is gone.
    Task<> waiting;
    {
        AsyncOperation operation;
        waiting = AwaitOperation(&operation, &log);
    }
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
