// Building hint queues and playing them: steps in order, the actions of a step
// together, each step's token cancelled at its end, and the steps' way back to
// the pool.
#include "hints/Runtime/Models/HintsQueueModel.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/FrameDriver.h"
#include "hints/HintsTestKit.h"
#include "hints/ProbeAction.h"
#include "hints/Runtime/HintActions/DragHintAction.h"
#include "hints/Runtime/HintActions/TapHintAction.h"
#include "hints/Runtime/HintsService.h"

namespace Hints::Models {
namespace {

using HintsTest::Log;
using HintsTest::ProbeAction;

// Builds queues through a HintsService and plays them frame by frame, reading the outcome from a
// shared log and from the step pool. Enqueuing takes steps out of the pool, BuildQueue moves the
// pending steps into a queue, and a self-disposing queue returns them after a successful run.
// Probe actions write their start, end, failure and token events to the log, so its order shows
// how steps and tokens follow each other. Failure and cancellation are checked separately because
// they leave the queue undisposed.
class HintsQueueModelTest : public ::testing::Test {
protected:
    std::shared_ptr<HintsService> MakeBuilder() {
        // The builder gets the scope's own pool and model, so the pool counts and IsMoving read by
        // the tests reflect what its queues do.
        return std::make_shared<HintsService>(scope.Container().Resolve<engine::IObjectResolver>(), pool,
                                              scope.Model());
    }
    std::shared_ptr<ProbeAction> Probe(const std::string& name, float seconds, bool fails = false) {
        return ProbeAction::Make(log, name, seconds, fails);
    }

    engine::testing::FrameDriver driver;
    HintsTest::HintsScope scope;
    // Members are initialised in the order they are declared: the pool comes from the scope, and
    // the builder needs both of them.
    std::shared_ptr<HintsStepModel::Pool> pool = scope.StepPool();
    std::shared_ptr<HintsService> builder = MakeBuilder();
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(HintsQueueModelTest, TheStepPoolStartsWithTenStepsFromTheRegistration) {
    EXPECT_EQ(pool->NumInactive(), 10);
    EXPECT_EQ(pool->NumActive(), 0);
}

TEST_F(HintsQueueModelTest, WithJoinsTheFirstStepOfTheHintAndMakesItWhenThereIsNone) {
    auto a = Probe("a", 0), b = Probe("b", 0), c = Probe("c", 0), d = Probe("d", 0), e = Probe("e", 0);
    builder->WithAction(a);
    ASSERT_EQ(builder->PendingSteps().size(), 1u);
    auto single = builder->BuildQueue(false);
    EXPECT_EQ(*single->Steps()[0]->Actions(), (HintsStepModel::ActionList{a}));

    // The three enqueued actions make three steps, and e then joins step 0 rather than the latest
    // one. The result is {b, e}, {c}, {d}.
    builder->EnqueueAction(b).EnqueueAction(c).EnqueueAction(d).WithAction(e);
    auto queue = builder->BuildQueue(false);
    ASSERT_EQ(queue->Steps().size(), 3u);
    EXPECT_EQ(*queue->Steps()[0]->Actions(), (HintsStepModel::ActionList{b, e}));
    EXPECT_EQ(*queue->Steps()[2]->Actions(), (HintsStepModel::ActionList{d}));
    EXPECT_TRUE(builder->PendingSteps().empty());
    EXPECT_TRUE(builder->BuildQueue(false)->Steps().empty()) << "a build right after a build has no steps";
}

TEST_F(HintsQueueModelTest, EnqueueAsksTheContainerForAFreshActionAndConfiguresItWhenAsked) {
    engine::Vector3 seen;
    builder->Enqueue<HintActions::TapHintAction>([&](HintActions::TapHintAction& tap) {
        tap.SetPosition(engine::Vector3(1.0f, 2.0f, 0.0f));
    });
    builder->Enqueue<HintActions::TapHintAction>();
    auto queue = builder->BuildQueue(false);
    ASSERT_EQ(queue->Steps().size(), 2u);
    auto first = queue->Steps()[0]->Actions()->at(0);
    auto second = queue->Steps()[1]->Actions()->at(0);
    EXPECT_NE(first, second);

    auto playing = queue->ExecuteAsync({});
    // No frame has run yet. ExecuteAsync works synchronously up to its first wait, and the first
    // tap has placed the hand by then.
    seen = scope.HandPosition();
    EXPECT_EQ(seen, engine::Vector3(1.0f, 2.0f, 0.0f));
    driver.RunUntil([&] { return playing.IsCompleted(); }, 900);
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
}

TEST_F(HintsQueueModelTest, StepsPlayInOrderAndEachStepsTokenIsCancelledWhenAllItsActionsHaveEnded) {
    // Probes a and b share step 0, and c has step 1 to itself.
    builder->EnqueueAction(Probe("a", 0.5f)).WithAction(Probe("b", 0.25f)).EnqueueAction(Probe("c", 0.0f));
    auto queue = builder->BuildQueue(false);
    auto playing = queue->ExecuteAsync({});
    EXPECT_EQ(*log, (Log{"start a", "start b"}));
    driver.RunUntil([&] { return playing.IsCompleted(); });
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
    // b ends at 0.25 s, but the step waits for a at 0.5 s before its token is cancelled. Both
    // token entries therefore come after "end a" and before "start c".
    EXPECT_EQ(*log, (Log{"start a", "start b", "end b", "end a", "token a", "token b", "start c", "end c",
                         "token c"}));
    EXPECT_EQ(queue->Steps().size(), 2u) << "a queue built without self-disposal keeps its steps";

    log->clear();
    auto again = queue->ExecuteAsync({});
    driver.RunUntil([&] { return again.IsCompleted(); });
    EXPECT_EQ(log->front(), "start a") << "and can be played again";
}

TEST_F(HintsQueueModelTest, ASelfDisposingQueueGivesItsStepsBackToThePoolWithTheirListsEmptied) {
    builder->EnqueueAction(Probe("a", 0.1f)).EnqueueAction(Probe("b", 0.1f));
    auto queue = builder->BuildQueue(true);
    EXPECT_EQ(pool->NumActive(), 2);
    // This is a copy of the list, taken before playing, because the queue empties its own list
    // when it disposes itself.
    auto steps = queue->Steps();

    auto playing = queue->ExecuteAsync({});
    driver.RunUntil([&] { return playing.IsCompleted(); });
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
    EXPECT_TRUE(queue->IsDisposed());
    EXPECT_TRUE(queue->Steps().empty());
    EXPECT_EQ(pool->NumActive(), 0);
    // Eight steps stayed in the pool while two were out, so 10 means that both came back and no
    // new one was made.
    EXPECT_EQ(pool->NumInactive(), 10);
    for (auto& step : steps) EXPECT_EQ(step->Actions(), nullptr);
    EXPECT_THROW(queue->Dispose(), engine::ObjectDisposedException);
}

TEST_F(HintsQueueModelTest, AnEmptyQueueCompletesAtOnceAndDisposesItselfWhenFlagged) {
    auto queue = builder->BuildQueue(true);
    auto playing = queue->ExecuteAsync({});
    // The driver has not been stepped, so the empty queue must finish inside the ExecuteAsync
    // call.
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
    EXPECT_TRUE(queue->IsDisposed());
}

TEST_F(HintsQueueModelTest, AFailedFirstStepStopsTheQueueWithoutDisposingItWhileItsOtherActionRunsOn) {
    builder->EnqueueAction(Probe("fails", 0.1f, true)).WithAction(Probe("slow", 0.5f)).EnqueueAction(Probe("next", 0));
    auto queue = builder->BuildQueue(true);
    auto playing = queue->ExecuteAsync({});
    driver.RunUntil([&] { return playing.IsCompleted(); });
    ASSERT_TRUE(playing.IsFaulted());
    EXPECT_THROW(playing.Result(), engine::InvalidOperationException);

    // 40 frames are about 0.67 s, enough for the slow probe to pass its 0.5 s and log its end
    // after the queue has already failed.
    driver.Step(40);
    EXPECT_EQ(*log, (Log{"start fails", "start slow", "fail fails", "end slow"}))
        << "the step's token is released, not cancelled, and the next step never starts";
    // The queue was built to dispose itself, yet that happens after a successful run and not after
    // a failure.
    EXPECT_FALSE(queue->IsDisposed());
    EXPECT_EQ(queue->Steps().size(), 2u);
    EXPECT_EQ(pool->NumActive(), 2) << "the steps stay out of the pool";
}

TEST_F(HintsQueueModelTest, CancellingTheCallersTokenEndsTheQueueWithACancellation) {
    builder->EnqueueAction(Probe("a", 1.0f)).EnqueueAction(Probe("b", 0));
    auto queue = builder->BuildQueue(true);
    engine::CancellationTokenSource source;
    auto playing = queue->ExecuteAsync(source.Token());
    // 10 frames are about 0.17 s, well inside the 1 s wait of a.
    driver.Step(10);
    source.Cancel();
    EXPECT_TRUE(playing.IsCanceled());
    // The probe registers its token callback before it starts to wait, and that entry comes ahead
    // of the one for its cancelled wait. b is not started.
    EXPECT_EQ(*log, (Log{"start a", "token a", "canceled a"}));
    EXPECT_FALSE(queue->IsDisposed());
}

TEST_F(HintsQueueModelTest, CancellingAQueueInTheMiddleOfAMoveStillEndsTheMoveOnTheModel) {
    builder->Enqueue<HintActions::DragHintAction>([](HintActions::DragHintAction& drag) {
        drag.SetDragPositions(engine::Vector3::zero, engine::Vector3(4.0f, 0.0f, 0.0f));
    });
    auto queue = builder->BuildQueue(true);
    engine::CancellationTokenSource source;
    auto playing = queue->ExecuteAsync(source.Token());
    auto model = scope.Model();
    // The drag does not begin its move at once, so the test waits for the model to report one
    // before cancelling.
    driver.RunUntil([&] { return model->IsMoving; });
    driver.Step(10);
    source.Cancel();
    EXPECT_TRUE(playing.IsCanceled());
    EXPECT_FALSE(model->IsMoving) << "the step's token carried the view's StopMove";
}

TEST_F(HintsQueueModelTest, ADroppedQueueWhoseActionStillRunsIsFreedSafely) {
    builder->EnqueueAction(Probe("fails", 0.0f, true)).WithAction(Probe("slow", 0.2f));
    // The queue is a temporary here, so after this statement the test holds nothing but the task.
    auto playing = builder->BuildQueue(false)->ExecuteAsync({});
    ASSERT_TRUE(playing.IsFaulted());
    playing.Exception();
    playing = {};  // nobody refers to the queue any more; "slow" keeps itself alive
    // 20 frames are about 0.33 s, past the 0.2 s wait of the slow probe.
    driver.Step(20);
    EXPECT_EQ(log->back(), "end slow");
}

TEST_F(HintsQueueModelTest, DisposingTheBuilderGivesBackTheStepsOfAnUnfinishedHintAndASecondDisposeRaises) {
    builder->EnqueueAction(Probe("a", 0)).EnqueueAction(Probe("b", 0));
    // No queue has been built, so the steps leave the pool as soon as actions are enqueued, and
    // the builder has to give them back.
    EXPECT_EQ(pool->NumActive(), 2);
    builder->Dispose();
    EXPECT_EQ(pool->NumActive(), 0);
    EXPECT_THROW(builder->Dispose(), engine::ObjectDisposedException);
}

}  // namespace
}  // namespace Hints::Models
