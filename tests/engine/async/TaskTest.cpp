/*
 * Checks the task type from both sides: how coroutines start, suspend, resume and free their
 * frames, and what happens to faults that nobody observes. A coroutine runs at once up to its
 * first unfinished await, and the call that finishes the awaited task resumes it before returning.
 * The helper coroutines record this in logs and counters passed by pointer, which must outlive
 * them. The fault tests replace the fixture's failing handler with one that collects messages, or
 * with the default one.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameStepper.h"
#include "engine/async/Event.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

using testing::AsyncTest;
using Log = std::vector<std::string>;

class TaskTest : public AsyncTest {};

// Counts destructions, to see when a coroutine's frame goes.
struct DestroyCounter {
    int* count;
    explicit DestroyCounter(int* c) : count(c) {}
    // A copy would add a second destruction to the count.
    DestroyCounter(const DestroyCounter&) = delete;
    ~DestroyCounter() { ++*count; }
};

// Splits a coroutine at its await: the start entry is written inside the call that makes it, the
// end entry once `gate` finishes successfully.
Task<> LogAround(Log* log, std::string name, Task<> gate) {
    log->push_back(name + " start");
    co_await gate;
    log->push_back(name + " end");
}

Task<int> PlusOne(Task<int> value) { co_return co_await value + 1; }

// The co_return is never reached, but it makes this a coroutine, so the exception is stored in the
// returned task instead of leaving the call.
Task<int> Throws(bool cancel) {
    if (cancel) throw OperationCanceledException();
    throw std::runtime_error("boom");
    co_return 0;
}

TEST_F(TaskTest, WorkStartedFromAnEventHandlerHasRunToItsFirstWaitWhenTheHandlerReturns) {
    Log log;
    Event<> clicked;
    Task<> work;
    clicked.Add([&] {
        work = LogAround(&log, "work", Delay(0.1f));
        log.push_back("handler returns");
    });
    clicked.Invoke();
    EXPECT_EQ(log, (Log{"work start", "handler returns"}));
    EXPECT_FALSE(work.IsCompleted());
    // The 0.1 s delay needs about six steps, far below the default limit.
    testing::StepUntil([&] { return work.IsCompleted(); });
    EXPECT_EQ(log.back(), "work end");
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesWithoutSuspending) {
    Log log;
    // Both coroutines finish inside this call, as the innermost task already has its result; no
    // frame is stepped.
    auto outer = LogAround(&log, "outer", PlusOne(Task<int>::FromResult(1)));
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"outer start", "outer end"}));
}

TEST_F(TaskTest, FinishingATaskResumesItsAwaitersInsideTheFinishingCallInAwaitOrder) {
    Log log;
    TaskCompletionSource<> source;
    auto first = LogAround(&log, "first", source.Task());
    auto second = LogAround(&log, "second", source.Task());
    // A coroutine awaiting a coroutine: resumed when the inner one finishes.
    auto outer = LogAround(&log, "outer", first);
    // Drops the three start entries, leaving only what SetResult causes.
    log.clear();
    source.SetResult();
    log.push_back("SetResult returned");
    // Resuming goes depth first: finishing "first" resumes "outer", which awaits it, before
    // "second" gets its turn.
    EXPECT_EQ(log, (Log{"first end", "outer end", "second end", "SetResult returned"}));
}

TEST_F(TaskTest, SeveralHoldersAwaitOneTaskAndEachGetsTheResult) {
    TaskCompletionSource<int> source;
    Task<int> shared = source.Task();
    // Awaiting does not use up the result: both coroutines read 41 and return 42, and the copied
    // handle still gives 41.
    auto a = PlusOne(shared);
    auto b = PlusOne(shared);
    Task<int> copy = shared;
    source.SetResult(41);
    EXPECT_EQ(a.Result(), 42);
    EXPECT_EQ(b.Result(), 42);
    EXPECT_EQ(copy.Result(), 41);
}

TEST_F(TaskTest, StatusReflectsTheOutcome) {
    struct Case {
        const char* name;
        Task<int> task;
        TaskStatus status;
    };
    TaskCompletionSource<int> pending;
    std::vector<Case> cases;
    // A default task is not empty or pending; it counts as already succeeded.
    cases.push_back({"default", Task<int>(), TaskStatus::Succeeded});
    cases.push_back({"from result", Task<int>::FromResult(3), TaskStatus::Succeeded});
    cases.push_back({"from exception",
                     Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))),
                     TaskStatus::Faulted});
    cases.push_back({"from canceled", Task<int>::FromCanceled(), TaskStatus::Canceled});
    cases.push_back({"coroutine throws", Throws(false), TaskStatus::Faulted});
    cases.push_back({"coroutine throws cancellation", Throws(true), TaskStatus::Canceled});
    cases.push_back({"pending", pending.Task(), TaskStatus::Pending});
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task.Status(), c.status);
        EXPECT_EQ(c.task.IsCompleted(), c.status != TaskStatus::Pending);
        EXPECT_EQ(c.task.IsCompletedSuccessfully(), c.status == TaskStatus::Succeeded);
        EXPECT_EQ(c.task.IsFaulted(), c.status == TaskStatus::Faulted);
        EXPECT_EQ(c.task.IsCanceled(), c.status == TaskStatus::Canceled);
        // A canceled task has an exception too. For the faulted cases this call also observes the
        // fault, which keeps the fixture's handler from failing the test.
        EXPECT_EQ(c.task.Exception() != nullptr,
                  c.status == TaskStatus::Faulted || c.status == TaskStatus::Canceled);
    }
}

// Turns each outcome into text, so a test can tell a value, a cancellation and a fault apart by
// the result.
Task<std::string> AwaitAndDescribe(Task<int> task) {
    try {
        int value = co_await task;
        co_return "value " + std::to_string(value);
    } catch (const OperationCanceledException&) {
        co_return std::string("canceled");
    } catch (const std::exception& e) {
        co_return std::string("fault ") + e.what();
    }
}

TEST_F(TaskTest, AFaultOrCancellationIsRethrownAtTheAwaitAndByResult) {
    EXPECT_EQ(AwaitAndDescribe(Throws(false)).Result(), "fault boom");
    EXPECT_EQ(AwaitAndDescribe(Throws(true)).Result(), "canceled");
    EXPECT_THROW(Throws(false).Result(), std::runtime_error);
    EXPECT_THROW(Throws(true).Result(), OperationCanceledException);
}

TEST_F(TaskTest, ResultOfAPendingTaskThrowsInvalidOperation) {
    TaskCompletionSource<int> source;
    // Result does not wait for a pending task; it throws at once.
    EXPECT_THROW(source.Task().Result(), InvalidOperationException);
}

// Keeps two things apart: `destroyed` counts the coroutine's frame going away, `reachedEnd` counts
// only a normal resume after the gate.
Task<> CountedWork(int* destroyed, Task<> gate, int* reachedEnd) {
    DestroyCounter local(destroyed);
    co_await gate;
    ++*reachedEnd;
}

TEST_F(TaskTest, AForgottenCoroutineRunsOnAndItsFrameIsFreedOnceWhenItFinishes) {
    int destroyed = 0, reachedEnd = 0;
    TaskCompletionSource<> source;
    CountedWork(&destroyed, source.Task(), &reachedEnd).Forget();  // no handle left
    EXPECT_EQ(destroyed, 0);
    // The coroutine must stay alive with no handle to it, be resumed here, and free its frame
    // before this call returns.
    source.SetResult();
    EXPECT_EQ(reachedEnd, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(TaskTest, AFinishedCoroutineFreesItsFrameWhileHandlesStillReadTheResult) {
    int destroyed = 0, reachedEnd = 0;
    TaskCompletionSource<> source;
    auto task = CountedWork(&destroyed, source.Task(), &reachedEnd);
    source.SetResult();
    // The frame is gone although `task` is still held, so the outcome cannot live in the
    // coroutine's frame.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, DroppingTheOnlyCompletionSourceDestroysTheWaitingChainWithoutResuming) {
    int destroyed = 0, reachedEnd = 0;
    Task<> inner, outer;
    {
        TaskCompletionSource<> source;
        inner = CountedWork(&destroyed, source.Task(), &reachedEnd);
        // Builds a chain: outer waits for inner, inner for the source. When the source goes,
        // nothing can finish the chain any more, so both frames are destroyed and both tasks end
        // as canceled.
        outer = CountedWork(&destroyed, inner, &reachedEnd);
    }
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(reachedEnd, 0);
    EXPECT_TRUE(inner.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
}

Task<int> Link(Task<int> previous) { co_return co_await previous + 1; }

TEST_F(TaskTest, ALongChainOfFinishingCoroutinesDoesNotExhaustTheStack) {
    // Clang turns the transfer to the awaiting coroutine into a tail call at every
    // optimisation level, so any depth works; GCC 12 does so only with
    // optimisation and without sanitizers, and each level then costs a little stack.
#if defined(__clang__)
    constexpr int kDepth = 200000;
#else
    constexpr int kDepth = 20000;
#endif
    TaskCompletionSource<int> source;
    Task<int> chain = source.Task();
    // Each link awaits the one before and takes over as the only handle kept here. Nothing runs
    // until the source is set.
    for (int i = 0; i < kDepth; ++i) chain = Link(chain);
    // Starts the whole chain: 0 gains one at each link, so the last result equals the depth.
    source.SetResult(0);
    EXPECT_EQ(chain.Result(), kDepth);
}

TEST_F(TaskTest, ATaskWithAResultCanBeAwaitedAsATaskWithout) {
    TaskCompletionSource<int> source;
    // The converted handle follows the same task, so setting the int result also finishes the
    // await made through `plain`.
    Task<> plain = source.Task();
    Log log;
    auto waiter = LogAround(&log, "waiter", plain);
    source.SetResult(5);
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
}

// Which outcomes reach the unobserved-fault sink, and when.
class UnobservedFaultTest : public AsyncTest {};

TEST_F(UnobservedFaultTest, AFaultNobodyObservesReachesTheSinkOnce) {
    auto& faults = CaptureUnobservedFaults();
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> use;  // before the fault
        bool awaitAfter;                                        // observed after the fault
        std::size_t expected;
    };
    // Forgetting reports a fault even when someone awaits the task, so the last case expects 1.
    // Without Forget, an await is enough to keep it from the sink.
    const std::vector<Case> cases = {
        {"forgotten", [](auto& s) { s.Task().Forget(); }, false, 1},
        {"dropped without forget", [](auto&) {}, false, 1},
        {"awaited", [](auto&) {}, true, 0},
        {"forgotten and awaited", [](auto& s) { s.Task().Forget(); }, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faults.clear();
        {
            TaskCompletionSource<int> source;
            c.use(source);
            Task<std::string> observer;
            // The observer suspends here and receives the fault during SetException.
            if (c.awaitAfter) observer = AwaitAndDescribe(source.Task());
            source.SetException(std::make_exception_ptr(std::runtime_error("lost")));
        }
        // Checked after the block because a fault that was merely dropped is reported when the
        // last holder of the task goes.
        EXPECT_EQ(faults.size(), c.expected);
        if (!faults.empty()) {
            EXPECT_EQ(faults[0], "lost");
        }
    }
}

TEST_F(UnobservedFaultTest, AForgottenFaultIsReportedWhenItHappensEvenIfHandlesRemain) {
    auto& faults = CaptureUnobservedFaults();
    TaskCompletionSource<> source;
    Task<> kept = source.Task();
    // The handle stays alive past the check, so the report must come from the fault itself and not
    // from the task's destruction.
    kept.Forget();
    source.SetException(std::make_exception_ptr(std::runtime_error("now")));
    EXPECT_EQ(faults, (std::vector<std::string>{"now"}));
}

TEST_F(UnobservedFaultTest, AskingAPendingTaskForItsExceptionDoesNotObserveALaterFault) {
    auto& faults = CaptureUnobservedFaults();
    {
        TaskCompletionSource<> source;
        // Reading a null exception must not mark the task as observed; otherwise the fault set
        // next would be lost.
        EXPECT_EQ(source.Task().Exception(), nullptr);
        source.SetException(std::make_exception_ptr(std::runtime_error("later")));
    }
    EXPECT_EQ(faults, (std::vector<std::string>{"later"}));
}

TEST_F(UnobservedFaultTest, CancellationIsNeverReported) {
    auto& faults = CaptureUnobservedFaults();
    // Covers both ways a fault would be reported: through Forget and through dropping the last
    // handle.
    Throws(true).Forget();
    { auto dropped = Throws(true); }
    EXPECT_TRUE(faults.empty());
}

TEST_F(UnobservedFaultTest, TheDefaultSinkLogsAtExceptionLevel) {
    // A null handler brings back the default sink, which writes to the log.
    UnobservedFaults::SetHandler(nullptr);
    Debug::SetConsoleEnabled(false);
    std::vector<LogEntry> logged;
    auto sink = Debug::AddSink([&](const LogEntry& e) { logged.push_back(e); });
    // The coroutine has already faulted when Forget is called, so the entry is logged before the
    // sink is removed.
    Throws(false).Forget();
    Debug::RemoveSink(sink);
    Debug::SetConsoleEnabled(true);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Exception);
    EXPECT_EQ(logged[0].message, "boom");
}

}  // namespace
}  // namespace engine
