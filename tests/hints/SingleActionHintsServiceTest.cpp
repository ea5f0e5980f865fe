// The single-action service: one queue at a time on the one hand, the hide that
// interrupts it, and how failures and cancellations leave the playing state.
#include "hints/Runtime/SingleActionHintsService.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/FrameDriver.h"
#include "hints/HintsTestKit.h"
#include "hints/ProbeAction.h"
#include "hints/Runtime/HintActions/Custom/FruitPictographHintAction.h"
#include "hints/Runtime/HintActions/TapHintAction.h"

namespace Hints {
namespace {

using engine::Vector3;
using HintsTest::Log;
using HintsTest::ProbeAction;

// Plays queues through the service on one shared hand and checks which calls are accepted, dropped
// or interrupted. An accepted queue sets the playing state, and completion or the caller's
// cancellation clears it, but after a failure it stays set until a hide has run. A hide that
// interrupts cancels the running queue and then counts as playing itself. Dropped calls report
// success, so the tests read the probe log or the hand to see whether anything ran. The second
// fixture steps the hint timers frame by frame through their modes, activation and disposal.
class SingleActionHintsServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<Models::HintsQueueModel> Tap(bool disposeAfterExecution = true) {
        return service
            ->Enqueue<HintActions::TapHintAction>([](HintActions::TapHintAction& tap) {
                tap.SetPosition(Vector3(1.0f, 1.0f, 0.0f)).SetCycles(2);
            })
            .BuildQueue(disposeAfterExecution);
    }
    // The queue disposes itself when it succeeds, and its single probe leaves entries in the log
    // that show whether the service really played it.
    std::shared_ptr<Models::HintsQueueModel> ProbeQueue(const std::string& name, float seconds, bool fails = false) {
        return service->EnqueueAction(ProbeAction::Make(log, name, seconds, fails)).BuildQueue(true);
    }

    engine::testing::FrameDriver driver;
    HintsTest::HintsScope scope;
    std::shared_ptr<ISingleActionHintsService> service = scope.Service();
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(SingleActionHintsServiceTest, TheServiceHidesTheHandWhenItIsMadeAndCannotInterruptBeforeItsFirstQueue) {
    // The fixture has already resolved the service, so the hand is hidden before any call is made
    // on it.
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
    EXPECT_TRUE(service->IsActive());
    EXPECT_FALSE(service->CanInterrupt());
    // A position away from the place where a hide parks the hand, so that a hide that did run
    // would show in the final check.
    scope.View().transform()->SetPosition(Vector3(5.0f, 5.0f, 0.0f));
    auto hide = service->HideAsync({});
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_FALSE(service->IsPlaying());
    driver.Step(60);
    EXPECT_EQ(scope.HandPosition(), Vector3(5.0f, 5.0f, 0.0f)) << "nothing was played";
}

TEST_F(SingleActionHintsServiceTest, ASecondExecuteWhileAQueuePlaysIsDroppedAndTheFirstPlaysOn) {
    // The last argument says whether a hide may interrupt this queue.
    auto first = service->ExecuteAsync(ProbeQueue("first", 1.0f), {}, true);
    EXPECT_TRUE(service->IsPlaying());
    auto second = service->ExecuteAsync(ProbeQueue("second", 0.1f), {}, true);
    EXPECT_TRUE(second.IsCompletedSuccessfully()) << "dropped, reported as done";

    driver.RunUntil([&] { return first.IsCompleted(); });
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // The second queue left no entry at all, which tells a dropped queue from one that was played
    // quickly.
    EXPECT_EQ(*log, (Log{"start first", "end first", "token first"}));
    EXPECT_FALSE(service->IsPlaying());
    EXPECT_TRUE(service->CanInterrupt());
}

TEST_F(SingleActionHintsServiceTest, HidingDuringPlayCancelsTheQueueAndParksTheHandOffScreen) {
    engine::CancellationTokenSource caller;
    auto playing = service->ExecuteAsync(Tap(), caller.Token(), true);
    driver.Step(60);
    // The hand is fully visible here, so the alpha of 0 at the end has to come from the hide.
    ASSERT_FLOAT_EQ(scope.HandAlpha(), 1.0f);

    auto hide = service->HideAsync({});
    // The cancellation happens inside the HideAsync call. No frame is needed between the two, and
    // the playing state is already held by the hide on the next check.
    EXPECT_TRUE(playing.IsCanceled()) << "the caller sees a cancellation";
    EXPECT_TRUE(service->IsPlaying()) << "the hide is playing";
    auto dropped = service->ExecuteAsync(Tap(), {}, true);
    EXPECT_TRUE(dropped.IsCompletedSuccessfully());

    driver.RunUntil([&] { return hide.IsCompleted(); });
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_FALSE(service->IsPlaying());
    EXPECT_EQ(scope.HandPosition(), Vector3(999.0f, 999.0f, 0.0f));
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
}

TEST_F(SingleActionHintsServiceTest, AQueueThatMayNotBeInterruptedMakesHideDoNothingUntilItCompletes) {
    auto playing = service->ExecuteAsync(ProbeQueue("steady", 0.5f), {}, false);
    // A refused hide also reports success, so its result alone does not tell whether the hand was
    // hidden.
    EXPECT_TRUE(service->HideAsync({}).IsCompletedSuccessfully());
    driver.Step(10);
    EXPECT_FALSE(playing.IsCompleted()) << "the hide did not interrupt";
    driver.RunUntil([&] { return playing.IsCompleted(); });
    EXPECT_TRUE(playing.IsCompletedSuccessfully());

    // Once the uninterruptible queue has completed, a hide is accepted again, even though no queue
    // is running for it to cancel.
    auto hide = service->HideAsync({});
    EXPECT_TRUE(service->IsPlaying()) << "from now on the hide plays";
    driver.RunUntil([&] { return hide.IsCompleted(); });
}

TEST_F(SingleActionHintsServiceTest, AFailedQueueReachesTheCallerAndLeavesTheServicePlayingUntilAHideCompletes) {
    auto failed = service->ExecuteAsync(ProbeQueue("broken", 0.1f, true), {}, true);
    driver.RunUntil([&] { return failed.IsCompleted(); });
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), engine::InvalidOperationException);
    // The failure has reached the caller, but the playing state is still set, so further queues
    // are dropped until a hide completes.
    EXPECT_TRUE(service->IsPlaying());
    EXPECT_TRUE(service->ExecuteAsync(ProbeQueue("later", 0.1f), {}, true).IsCompletedSuccessfully());
    // The two entries are "start broken" and "fail broken".
    EXPECT_EQ(log->size(), 2u) << "the later queue was dropped";

    auto hide = service->HideAsync({});
    driver.RunUntil([&] { return hide.IsCompleted(); });
    EXPECT_FALSE(service->IsPlaying());
    auto played = service->ExecuteAsync(ProbeQueue("after", 0.1f), {}, true);
    EXPECT_EQ(log->back(), "start after");
    driver.RunUntil([&] { return played.IsCompleted(); });
}

TEST_F(SingleActionHintsServiceTest, CancellingTheCallersTokenClearsIsPlayingAtOnce) {
    engine::CancellationTokenSource caller;
    auto playing = service->ExecuteAsync(ProbeQueue("a", 1.0f), caller.Token(), true);
    caller.Cancel();
    EXPECT_TRUE(playing.IsCanceled());
    // Unlike a failure, a cancellation by the caller frees the service within the Cancel call,
    // with no hide and no frame in between.
    EXPECT_FALSE(service->IsPlaying());
}

TEST_F(SingleActionHintsServiceTest, AnInactiveServiceOrANullQueuePlaysNothingAndReportsSuccess) {
    EXPECT_TRUE(service->ExecuteAsync(nullptr, {}, true).IsCompletedSuccessfully());
    service->SetActive(false);
    // The queue is valid, so it is the inactive service that turns it away. The empty log confirms
    // that the probe did not start.
    EXPECT_TRUE(service->ExecuteAsync(ProbeQueue("a", 0.1f), {}, true).IsCompletedSuccessfully());
    EXPECT_TRUE(log->empty());
    EXPECT_FALSE(service->IsPlaying());
}

TEST_F(SingleActionHintsServiceTest, UseHintsRegistersOneServiceForBothInterfacesAndAFreshActionPerRequest) {
    auto& container = scope.Container();
    // The cast brings both pointers to the same interface type, so the comparison shows that one
    // object stands behind the two registrations.
    EXPECT_EQ(static_cast<IHintsService*>(service.get()), container.Resolve<IHintsService>().get());
    EXPECT_NE(container.Resolve<HintActions::TapHintAction>(), container.Resolve<HintActions::TapHintAction>());
    // UseHints alone does not make this action resolvable, and the scope was given no extra
    // registrations.
    EXPECT_THROW(container.Resolve<HintActions::Custom::FruitPictographHintAction>(), engine::Exception);
    EXPECT_EQ(scope.View().transform()->parent(), scope.Root()->transform());
    EXPECT_EQ(service->ClickCounter(), container.Resolve<Models::ClickCounterModel>());
}

TEST_F(SingleActionHintsServiceTest, TheControllerMirrorsTheHandsMovesIntoIsMoving) {
    auto model = scope.Model();
    // The move is started on the view, not through the service, so the model can learn of it from
    // the view's side alone.
    auto move = scope.View().MoveByPointsAsync(0.5f, {}, engine::Ease::Linear, engine::PathType::Linear,
                                               {Vector3(1.0f, 0.0f, 0.0f)});
    EXPECT_TRUE(model->IsMoving);
    driver.RunUntil([&] { return move.IsCompleted(); });
    EXPECT_FALSE(model->IsMoving);
}

class HintsTimerTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    HintsTest::HintsScope scope;
};

TEST_F(HintsTimerTest, ATimerOfThreeSecondsElapsesEveryThreeSecondsUntilStopped) {
    auto timer = scope.Service()->GetTimer();
    EXPECT_FLOAT_EQ(timer->Interval(), 3.0f);
    std::vector<int> elapsed;
    bool readyWhenElapsed = false;
    timer->Elapsed.Add([&] {
        // The absolute frame number is recorded. At 60 frames a second, 3 s are 180 frames, which
        // gives 180, 360 and 540.
        elapsed.push_back(driver.frame());
        readyWhenElapsed = timer->IsReady;
    });
    timer->Start();
    driver.Step(1);
    EXPECT_FALSE(timer->IsReady);
    driver.Step(540);
    EXPECT_EQ(elapsed, (std::vector<int>{180, 360, 540}));
    EXPECT_TRUE(readyWhenElapsed);

    timer->Stop();
    // IsActive says whether the timer may run, not whether it is running, so Stop leaves it set.
    EXPECT_TRUE(timer->IsActive);
    driver.Step(200);
    EXPECT_EQ(elapsed.size(), 3u);
}

TEST_F(HintsTimerTest, TheModesAndActivationDecideWhetherAndHowOftenItRuns) {
    HintsTimer timer(1.0f);
    int elapsed = 0;
    timer.Elapsed.Add([&] { ++elapsed; });
    timer.SetMode(TimerMode::Single);
    timer.Start();
    // 200 frames are more than three intervals of 1 s, yet in Single mode the timer elapses once.
    driver.Step(200);
    EXPECT_EQ(elapsed, 1);

    timer.DeactivateTimer();
    timer.Start();
    driver.Step(100);
    EXPECT_EQ(elapsed, 1) << "an inactive timer does not start";
    // Activation by itself gets the timer running, with no further Start, and it elapses 60 frames
    // later.
    timer.ActivateTimer();
    driver.Step(60);
    EXPECT_EQ(elapsed, 2);

    timer.Dispose();
    timer.SetMode(TimerMode::Auto);
    // The timer can still be started after Dispose, so the unchanged count rests on the handler
    // having been removed.
    timer.Start();
    driver.Step(60);
    EXPECT_EQ(elapsed, 2) << "Dispose removed the handler";
}

TEST_F(HintsTimerTest, AnIntervalOfZeroOrBelowRefusesToStart) {
    HintsTimer timer(-1.0f);
    // A negative interval is stored as 0, and it is Start, not the constructor, that refuses it.
    EXPECT_EQ(timer.Interval(), 0.0f);
    try {
        timer.Start();
        FAIL() << "Start ran";
    } catch (const engine::Exception& error) {
        // The text is compared character by character, so a change of wording in the timer has to
        // be made here too.
        EXPECT_EQ(error.Message(), "The interval must be greater then zero");
    }
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(HintsTimerTest, TheFactoryDisposesEveryTimerItMade) {
    auto factory = scope.Container().Resolve<Factories::HintsTimerFactory>();
    auto timer = factory->Get();
    int elapsed = 0;
    timer->Elapsed.Add([&] { ++elapsed; });
    timer->Start();
    factory->Dispose();
    driver.Step(200);
    EXPECT_EQ(elapsed, 0);
}

}  // namespace
}  // namespace Hints
