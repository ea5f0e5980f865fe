/*
 * Checks how AsyncReactiveProperty passes each assigned value on: to plain subscribers, to a
 * coroutine waiting for one value, and to a loop that awaits a handler for each item. SetValue
 * drives all three, and frames are stepped only where a handler itself waits for frames. The tests
 * also pin down how each kind of waiting ends: by token, by Dispose, by a failing handler, or by
 * the property's destruction.
 */
#include "engine/async/AsyncReactiveProperty.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameStepper.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

using testing::AsyncTest;
using Log = std::vector<std::string>;

class AsyncReactivePropertyTest : public AsyncTest {};

// The second subscriber joins after the first 7 and the first one leaves before the 8, so they end
// with {7, 7} and {7, 8}.
TEST_F(AsyncReactivePropertyTest, EveryAssignmentNotifiesCurrentSubscribersWithoutReplay) {
    AsyncReactiveProperty<int> property(5);
    std::vector<int> first, second;
    auto a = property.Subscribe([&](const int& v) { first.push_back(v); });
    EXPECT_TRUE(first.empty());  // no replay of 5
    property.SetValue(7);
    auto b = property.Subscribe([&](const int& v) { second.push_back(v); });
    property.SetValue(7);  // equal value: notifies again
    a.Dispose();
    property.SetValue(8);
    EXPECT_EQ(first, (std::vector<int>{7, 7}));
    EXPECT_EQ(second, (std::vector<int>{7, 8}));
    EXPECT_EQ(property.Value(), 8);
}

// One assignment reaches three subscribers in different states: the running one, one disposed
// before its turn, and one added during the round. Only the running one may log.
TEST_F(AsyncReactivePropertyTest, ASubscriptionDisposedDuringANotificationIsNotCalledAfterwards) {
    AsyncReactiveProperty<int> property;
    Log log;
    // Declared ahead of the lambda that captures it by reference, and filled in only once the
    // second subscription exists, before SetValue runs.
    Subscription later;
    auto first = property.Subscribe([&](const int&) {
        log.push_back("first");
        later.Dispose();
        (void)property.Subscribe([&](const int&) { log.push_back("added"); });
    });
    later = property.Subscribe([&](const int&) { log.push_back("later"); });
    property.SetValue(1);
    EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(AsyncReactivePropertyTest, ASubscriberThatThrowsDoesNotStopTheOthers) {
    auto& faults = CaptureUnobservedFaults();
    AsyncReactiveProperty<int> property;
    int calls = 0;
    auto bad = property.Subscribe([](const int&) { throw std::runtime_error("subscriber failed"); });
    auto good = property.Subscribe([&](const int&) { ++calls; });
    // The failing subscriber comes first, so a count of 1 shows that the round went on past its
    // exception. SetValue does not throw; the message ends up in the captured faults.
    property.SetValue(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(faults, (std::vector<std::string>{"subscriber failed"}));
}

TEST_F(AsyncReactivePropertyTest, ATokenEndsItsSubscription) {
    AsyncReactiveProperty<int> property;
    CancellationTokenSource source, cancelled;
    cancelled.Cancel();
    std::vector<int> seen;
    // The returned subscription is dropped, yet 1 still arrives: letting go of it does not
    // unsubscribe, cancelling the token does. The second subscriber would add -1 if an already
    // cancelled token let it in.
    property.Subscribe([&](const int& v) { seen.push_back(v); }, source.Token());
    property.Subscribe([&](const int& v) { seen.push_back(-v); }, cancelled.Token());
    property.SetValue(1);
    source.Cancel();
    property.SetValue(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

// Waits for a single value and logs how the wait ended. Cancellation arrives as an exception at
// the co_await and is caught here, so the task then finishes normally. The property and the log
// are passed as pointers, so the log must outlive the coroutine.
Task<> WaitAndLog(AsyncReactiveProperty<std::string>* property, CancellationToken token, Log* log) {
    try {
        auto value = co_await property->WaitAsync(token);
        log->push_back("got " + value);
    } catch (const OperationCanceledException&) {
        log->push_back("canceled");
    }
}

TEST_F(AsyncReactivePropertyTest, WaitAsyncGetsTheNextAssignmentOnly) {
    AsyncReactiveProperty<std::string> property("initial");
    Log log;
    // The coroutine runs up to its co_await inside this call, so it is already waiting when the
    // next value is set; no frame has to pass.
    auto wait = WaitAndLog(&property, {}, &log);
    EXPECT_TRUE(log.empty());
    property.SetValue("next");
    property.SetValue("after");
    EXPECT_EQ(log, (Log{"got next"}));
}

TEST_F(AsyncReactivePropertyTest, WaitAsyncIsCanceledByItsTokenAndByDispose) {
    AsyncReactiveProperty<std::string> property;
    CancellationTokenSource source;
    Log log;
    auto byToken = WaitAndLog(&property, source.Token(), &log);
    auto byDispose = WaitAndLog(&property, {}, &log);
    source.Cancel();
    EXPECT_EQ(log, (Log{"canceled"}));
    property.Dispose();
    EXPECT_EQ(log, (Log{"canceled", "canceled"}));
    // After Dispose a new wait comes back already canceled instead of hanging.
    EXPECT_TRUE(property.WaitAsync().IsCanceled());
    property.SetValue("ignored");
}

// Stays busy for two frames, which gives later assignments time to arrive while an item is still
// in hand.
Task<> Handle(int value, Log* log) {
    log->push_back("start " + std::to_string(value));
    co_await DelayFrame(2);
    log->push_back("end " + std::to_string(value));
}

TEST_F(AsyncReactivePropertyTest, ForEachAwaitAsyncHandlesItemsOneAtATimeInOrder) {
    AsyncReactiveProperty<int> property;
    Log log;
    auto loop = property.ForEachAwaitAsync([&log](int v) { return Handle(v, &log); });
    property.SetValue(1);
    property.SetValue(2);  // queued while 1 is handled
    property.SetValue(3);
    EXPECT_EQ(log, (Log{"start 1"}));
    // Three items with a start and an end each make six entries.
    testing::StepUntil([&] { return log.size() == 6; });
    EXPECT_EQ(log, (Log{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3"}));
    // Disposing ends an idle loop as a success, whereas a pending WaitAsync is canceled by it.
    property.Dispose();
    EXPECT_TRUE(loop.IsCompletedSuccessfully());
}

TEST_F(AsyncReactivePropertyTest, AForEachHandlerMayBeACapturingLambdaCoroutine) {
    // The loop keeps its handler for its whole life, so the captures outlive
    // every run of the coroutine.
    AsyncReactiveProperty<int> property;
    Log log;
    // At 40 characters the text is on the heap in the common standard libraries, so a capture used
    // after its lifetime would read freed memory.
    std::string prefix(40, '>');
    auto loop = property.ForEachAwaitAsync([&log, prefix](int v) -> Task<> {
        // Suspending first means the captures are read after the handler call has returned. They
        // live in the lambda object, not in the coroutine frame, so that object has to be still
        // alive.
        co_await NextFrame();
        log.push_back(prefix + std::to_string(v));
    });
    property.SetValue(1);
    property.SetValue(2);
    testing::StepUntil([&] { return log.size() == 2; });
    EXPECT_EQ(log, (Log{prefix + "1", prefix + "2"}));
    property.Dispose();
}

// The co_return makes this a coroutine, so the exception is stored in the returned task instead of
// leaving the call directly.
Task<> FailOn(int value, int bad) {
    if (value == bad) throw std::runtime_error("handler failed");
    co_return;
}

TEST_F(AsyncReactivePropertyTest, ForEachAwaitAsyncEndsWithItsTokenOrAFailingHandler) {
    AsyncReactiveProperty<int> property;
    CancellationTokenSource source;
    auto canceled = property.ForEachAwaitAsync([](int, CancellationToken) { return Task<>(); }, source.Token());
    // The value 1 passes and the loop goes on; 2 makes the handler fail, which faults this loop
    // only. The other one stays open until its token is cancelled.
    auto failed = property.ForEachAwaitAsync([](int v) { return FailOn(v, 2); });
    property.SetValue(1);
    EXPECT_FALSE(failed.IsCompleted());
    property.SetValue(2);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    source.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
}

TEST_F(AsyncReactivePropertyTest, DisposeDropsQueuedItemsAfterTheOneInHand) {
    AsyncReactiveProperty<int> property;
    Log log;
    auto loop = property.ForEachAwaitAsync([&log](int v) { return Handle(v, &log); });
    property.SetValue(1);
    property.SetValue(2);
    property.Dispose();
    // Item 1 needs two frames to finish; the remaining ones would let item 2 start if it were
    // still queued.
    testing::StepFrames(5);
    EXPECT_EQ(log, (Log{"start 1", "end 1"}));
    EXPECT_TRUE(loop.IsCompletedSuccessfully());
}

TEST_F(AsyncReactivePropertyTest, DestroyingThePropertyDestroysTheCoroutinesWaitingOnIt) {
    Log log;
    // Declared outside the block so that the tasks outlive the property and can be asked for their
    // state afterwards.
    Task<> wait, loop;
    {
        AsyncReactiveProperty<std::string> property;
        wait = WaitAndLog(&property, {}, &log);
        loop = property.ForEachAwaitAsync([](std::string) { return Task<>(); });
    }
    EXPECT_TRUE(log.empty());  // neither resumed
    // The catch in WaitAndLog never ran, or the log would hold "canceled"; the task still reports
    // cancellation. The loop does too, unlike after Dispose, where it completes successfully.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_TRUE(loop.IsCanceled());
}

}  // namespace
}  // namespace engine
