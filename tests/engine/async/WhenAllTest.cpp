/*
 * Checks how a combined task takes its outcome from its members, both when it waits for the whole
 * list and when it waits for the first to finish. Pending members hang on a TaskCompletionSource,
 * which the test settles by hand in a chosen order. The combined task is inspected straight after
 * each step without stepping a frame, so its state has to change inside SetResult, SetException or
 * SetCanceled. Two tests also gather the faults that no one observed, to show which member's
 * failure was passed on.
 */
#include "engine/async/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameStepper.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAny.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

using testing::AsyncTest;
using Log = std::vector<std::string>;

class WhenAllTest : public AsyncTest {};

std::exception_ptr Fault(const char* what) { return std::make_exception_ptr(std::runtime_error(what)); }

// Writes its log line only if the gate opens normally; a faulted or canceled gate throws at
// co_await and leaves the log untouched.
Task<> Member(Task<> gate, std::string name, Log* log) {
    co_await gate;
    log->push_back(name + " done");
}

TEST_F(WhenAllTest, CompletesWhenEveryMemberHasCompleted) {
    TaskCompletionSource<> a, b;
    Log log;
    std::vector<Task<>> members{Member(a.Task(), "a", &log), Member(b.Task(), "b", &log)};
    auto all = WhenAll(members);
    members.clear();  // WhenAll keeps its own copy
    // Completing in reverse list order shows that the last member to finish, not the last in the
    // list, completes the whole.
    b.SetResult();
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

TEST_F(WhenAllTest, FailsAtTheFirstFailingMemberWhileTheOthersRunOn) {
    TaskCompletionSource<> slow, failing;
    Log log;
    auto slowMember = Member(slow.Task(), "slow", &log);
    auto all = WhenAll(slowMember, Member(failing.Task(), "failing", &log));
    failing.SetException(Fault("member failed"));
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_FALSE(slowMember.IsCompleted());
    slow.SetResult();
    // The slow member still ran to its end after the combined task had failed, while the failing
    // one never got past its gate.
    EXPECT_EQ(log, (Log{"slow done"}));
}

TEST_F(WhenAllTest, IsCanceledByTheFirstCanceledMember) {
    TaskCompletionSource<> a, b;
    auto all = WhenAll(a.Task(), b.Task());
    b.SetCanceled();
    EXPECT_TRUE(all.IsCanceled());
    a.SetResult();
    EXPECT_TRUE(all.IsCanceled());
}

TEST_F(WhenAllTest, AMemberThatFailsAfterTheFirstFailureIsLeftUnobserved) {
    auto& faults = CaptureUnobservedFaults();
    {
        TaskCompletionSource<> a, b;
        auto all = WhenAll(a.Task(), b.Task());
        a.SetException(Fault("first"));
        b.SetException(Fault("second"));
        EXPECT_THROW(all.Result(), std::runtime_error);
    }
    // The inner block has destroyed the tasks by now. "first" is absent because all.Result()
    // rethrew it.
    EXPECT_EQ(faults, (std::vector<std::string>{"second"}));
}

TEST_F(WhenAllTest, MembersAlreadyFinishedCountInListOrder) {
    auto& faults = CaptureUnobservedFaults();
    // The members are temporaries that die with this statement, so the fault not passed on is
    // already reported while the combined task is still alive.
    auto all = WhenAll(Task<>::CompletedTask(), Task<>::FromException(Fault("one")),
                       Task<>::FromException(Fault("two")));
    try {
        all.Result();
        ADD_FAILURE() << "WhenAll did not fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "one");
    }
    EXPECT_EQ(faults, (std::vector<std::string>{"two"}));
}

TEST_F(WhenAllTest, ResultsComeInListOrder) {
    TaskCompletionSource<int> a, b, c;
    auto all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task(), c.Task()});
    c.SetResult(3);
    a.SetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult(2);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

class WhenAnyTest : public AsyncTest {};

TEST_F(WhenAnyTest, GivesTheIndexOfTheFirstMemberToFinish) {
    TaskCompletionSource<> a, b;
    TaskCompletionSource<int> c;
    auto any = WhenAny(a.Task(), b.Task(), c.Task());
    EXPECT_FALSE(any.IsCompleted());
    c.SetResult(7);
    b.SetResult();
    // Index 2 is the position of c in the argument list; b finishing later does not replace it.
    EXPECT_EQ(any.Result(), 2);
    // With a still pending and two members finished beforehand, the lower index wins.
    EXPECT_EQ(WhenAny(a.Task(), Task<>::CompletedTask(), Task<>::CompletedTask()).Result(), 1);
}

TEST_F(WhenAnyTest, TakesTheOutcomeOfTheFirstMemberWhenItFails) {
    TaskCompletionSource<> a, b;
    auto faulted = WhenAny(a.Task(), b.Task());
    b.SetException(Fault("first to finish"));
    a.SetResult();
    EXPECT_THROW(faulted.Result(), std::runtime_error);

    TaskCompletionSource<> c;
    auto canceled = WhenAny(std::vector<Task<>>{c.Task()});
    c.SetCanceled();
    EXPECT_TRUE(canceled.IsCanceled());
}

TEST_F(WhenAnyTest, AnEmptyListIsRefused) { EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), ArgumentException); }

}  // namespace
}  // namespace engine
