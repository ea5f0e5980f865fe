#include "engine/async/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FrameStepper.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using testing::AsyncTest;

class ThreadPoolTest : public AsyncTest {};

Task<> AwaitOnMain(Task<std::thread::id> work, std::thread::id* workerThread, std::thread::id* resumedThread,
                   int* resumedFrame) {
    *workerThread = co_await work;
    *resumedThread = std::this_thread::get_id();
    *resumedFrame = Time::frameCount;
}

// Work that takes its time on purpose, as work does on a busy machine.
void Dawdle(int rounds) {
    for (int i = 0; i < rounds; ++i) std::this_thread::yield();
}

TEST_F(ThreadPoolTest, AwaitingWorkResumesOnTheMainThreadInTheNextFrame) {
    auto work = ThreadPool::Run([] { return std::this_thread::get_id(); });
    std::thread::id worker, resumed;
    int resumedFrame = 0;
    auto waiting = AwaitOnMain(work, &worker, &resumed, &resumedFrame);
    EXPECT_FALSE(waiting.IsCompleted()) << "never inside the call, however fast the work";
    testing::StepFrame();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(resumed, std::this_thread::get_id());
    EXPECT_EQ(resumedFrame, 1);
}

// When a task completes depends on when its work was started, not on how fast a
// worker ran it: slow work is waited for in the frame after its start, and
// completions come in the order the work was started, so a run replays the same
// on a loaded machine.
TEST_F(ThreadPoolTest, WorkCompletesInTheFrameAfterItStartedInTheOrderItWasStarted) {
    std::vector<std::string> order;
    std::vector<int> frames;
    auto note = [&](Task<int> task, std::string name) -> Task<> {
        co_await task;
        order.push_back(name);
        frames.push_back(Time::frameCount);
    };
    testing::StepFrames(3);
    auto slow = note(ThreadPool::Run([] {
                         Dawdle(20000);
                         return 1;
                     }),
                     "slow");
    auto fast = note(ThreadPool::Run([] { return 2; }), "fast");
    testing::StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"slow", "fast"}));
    EXPECT_EQ(frames, (std::vector<int>{4, 4}));

    // Work started in a frame's delivery phase completes in the frame after.
    std::vector<int> later;
    auto chained = [&]() -> Task<> {
        co_await ThreadPool::Run([] {});
        later.push_back(Time::frameCount);
        co_await ThreadPool::Run([] { Dawdle(5000); });
        later.push_back(Time::frameCount);
    };
    auto both = chained();
    testing::StepFrames(2);
    ASSERT_TRUE(both.IsCompleted());
    EXPECT_EQ(later, (std::vector<int>{5, 6}));
}

TEST_F(ThreadPoolTest, AFaultInTheWorkIsCarriedByTheTask) {
    auto failing = ThreadPool::Run([]() -> int { throw std::runtime_error("disk full"); });
    auto plain = ThreadPool::Run([] {});
    testing::StepFrame();
    ASSERT_TRUE(failing.IsCompleted() && plain.IsCompleted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
}

TEST_F(ThreadPoolTest, WorkQueuedAtAResetStillRunsAndItsLateCompletionIsDropped) {
    std::atomic<int> ran{0};
    std::vector<Task<>> tasks;
    for (int i = 0; i < 8; ++i) tasks.push_back(ThreadPool::Run([&ran] { ++ran; }));
    RuntimeReset::ResetAll();  // joins the workers once the queue is empty
    EXPECT_EQ(ran, 8);
    testing::StepFrame();
    for (auto& task : tasks) EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace engine
