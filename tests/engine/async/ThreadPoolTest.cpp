#include "engine/async/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FrameStepper.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {

using testing::AsyncTest;

class ThreadPoolTest : public AsyncTest {
protected:
    // Steps a frame whenever a worker has posted a completion, spinning (bounded)
    // in between, until `done` holds.
    static bool StepUntilDelivered(const std::function<bool()>& done) {
        for (long spins = 0; spins < 200'000'000 && !done(); ++spins) {
            if (MainThreadQueue::HasPending())
                testing::StepFrame();
            else
                std::this_thread::yield();
        }
        return done();
    }
};

Task<> AwaitOnMain(Task<std::thread::id> work, std::thread::id* workerThread, std::thread::id* resumedThread,
                   int* resumedFrame) {
    *workerThread = co_await work;
    *resumedThread = std::this_thread::get_id();
    *resumedFrame = Time::frameCount;
}

TEST_F(ThreadPoolTest, AwaitingWorkResumesOnTheMainThreadInAFrame) {
    auto work = ThreadPool::Run([] { return std::this_thread::get_id(); });
    std::thread::id worker, resumed;
    int resumedFrame = 0;
    auto waiting = AwaitOnMain(work, &worker, &resumed, &resumedFrame);
    // The completion waits for the main thread, however long ago the work ended.
    for (long spins = 0; spins < 200'000'000 && !MainThreadQueue::HasPending(); ++spins) std::this_thread::yield();
    ASSERT_TRUE(MainThreadQueue::HasPending());
    EXPECT_FALSE(waiting.IsCompleted());
    ASSERT_TRUE(StepUntilDelivered([&] { return waiting.IsCompleted(); }));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(resumed, std::this_thread::get_id());
    EXPECT_GE(resumedFrame, 1);
}

TEST_F(ThreadPoolTest, AFaultInTheWorkIsCarriedByTheTask) {
    auto failing = ThreadPool::Run([]() -> int { throw std::runtime_error("disk full"); });
    auto plain = ThreadPool::Run([] {});
    ASSERT_TRUE(StepUntilDelivered([&] { return failing.IsCompleted() && plain.IsCompleted(); }));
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
