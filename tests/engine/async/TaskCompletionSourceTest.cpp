/*
 * Checks tasks that are completed by hand: the source hands out a task, coroutines await it, and
 * completing the source resumes them inside that call. The first completion settles the outcome;
 * later Try calls return false and the Set calls throw. Copies of a source share one task.
 */
#include "engine/async/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameStepper.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

using testing::AsyncTest;
using Log = std::vector<std::string>;

class TaskCompletionSourceTest : public AsyncTest {};

// Suspends twice, first on the given task and then on a yield, so the log shows how far one
// completion carries it.
Task<> TwoSteps(Task<int> first, Log* log) {
    int value = co_await first;
    log->push_back("got " + std::to_string(value));
    co_await Yield();
    log->push_back("after yield");
}

TEST_F(TaskCompletionSourceTest, SetResultReturnsAfterTheAwaiterRanToItsNextSuspension) {
    TaskCompletionSource<int> source;
    Log log;
    auto work = TwoSteps(source.Task(), &log);
    source.SetResult(4);
    log.push_back("SetResult returned");
    EXPECT_EQ(log, (Log{"got 4", "SetResult returned"}));
    // SetResult stopped at the yield, so the second entry needs a run of the player loop.
    testing::StepFrame();
    EXPECT_EQ(log.back(), "after yield");
}

TEST_F(TaskCompletionSourceTest, OnlyTheFirstCompletionCounts) {
    struct Case {
        const char* name;
        std::function<bool(TaskCompletionSource<int>&)> complete;
        TaskStatus status;
    };
    // An OperationCanceledException passed as an exception ends the task as Canceled, not Faulted.
    const std::vector<Case> cases = {
        {"result", [](auto& s) { return s.TrySetResult(1); }, TaskStatus::Succeeded},
        {"exception",
         [](auto& s) { return s.TrySetException(std::make_exception_ptr(std::runtime_error("x"))); },
         TaskStatus::Faulted},
        {"canceled", [](auto& s) { return s.TrySetCanceled(); }, TaskStatus::Canceled},
        {"cancellation as exception",
         [](auto& s) { return s.TrySetException(std::make_exception_ptr(OperationCanceledException())); },
         TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> source;
        EXPECT_TRUE(c.complete(source));
        EXPECT_EQ(source.Task().Status(), c.status);
        (void)source.Task().Exception();
        // Tries all four completions on the settled source, including the kind that settled it.
        for (const auto& again : cases) EXPECT_FALSE(again.complete(source));
        EXPECT_THROW(source.SetResult(2), InvalidOperationException);
        EXPECT_THROW(source.SetCanceled(), InvalidOperationException);
        EXPECT_EQ(source.Task().Status(), c.status);
    }
    TaskCompletionSource<> plain;
    plain.SetResult();
    EXPECT_THROW(plain.SetResult(), InvalidOperationException);
}

TEST_F(TaskCompletionSourceTest, CopiesCompleteTheSameTask) {
    TaskCompletionSource<std::string> source;
    // Completing through the copy must be visible through the original.
    auto copy = source;
    copy.SetResult("shared");
    EXPECT_EQ(source.Task().Result(), "shared");
}

}  // namespace
}  // namespace engine
