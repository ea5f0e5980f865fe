#include "utility-library/Threading/TaskQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/testing/FrameDriver.h"

namespace OstrelCore::Utils::Threading {
namespace {

// Steps frames, yielding the CPU to the workers after each, until `done` holds
// (bounded). No clock is read.
bool StepUntilDelivered(engine::testing::FrameDriver& driver, const std::function<bool()>& done) {
    for (long frames = 0; frames < 5'000'000 && !done(); ++frames) {
        driver.Step();
        std::this_thread::yield();
    }
    return done();
}

// What the workers did, in order.
class Trace {
public:
    void Add(std::string line) {
        std::lock_guard guard(lock_);
        lines_.push_back(std::move(line));
    }
    std::vector<std::string> Lines() {
        std::lock_guard guard(lock_);
        return lines_;
    }

private:
    std::mutex lock_;
    std::vector<std::string> lines_;
};

TEST(TaskQueue, RunsItemsOneAfterAnotherAndAFailingItemDoesNotStopTheQueue) {
    engine::testing::FrameDriver driver;
    TaskQueue queue;
    Trace trace;
    // The first item is slow (work never waits for the main thread, which waits
    // for it); the pool has a second worker, so a queue that started items early
    // would start the next one while the first still runs.
    auto first = queue.Enqueue([&trace] {
        trace.Add("start 1");
        for (int i = 0; i < 20000; ++i) std::this_thread::yield();
        trace.Add("end 1");
    });
    auto second = queue.Enqueue([&trace]() -> int {
        trace.Add("start 2");
        throw std::runtime_error("disk full");
    });
    auto third = queue.Enqueue([&trace] {
        trace.Add("start 3");
        return std::string("saved");
    });

    ASSERT_TRUE(StepUntilDelivered(driver, [&] { return third.IsCompleted(); }));
    EXPECT_EQ(trace.Lines(), (std::vector<std::string>{"start 1", "end 1", "start 2", "start 3"}));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_THROW(second.Result(), std::runtime_error);
    EXPECT_EQ(third.Result(), "saved");
}

std::atomic<bool> slowItemEnded{false};

engine::Task<int> SlowItem() {
    co_await engine::DelayFrame(3);
    slowItemEnded = true;
    co_return 7;
}

TEST(TaskQueue, AnItemThatReturnsATaskHoldsTheQueueUntilThatTaskEnds) {
    engine::testing::FrameDriver driver;
    slowItemEnded = false;
    TaskQueue queue;
    auto slow = queue.Enqueue([] { return SlowItem(); });
    auto next = queue.Enqueue([] { return slowItemEnded.load(); });

    ASSERT_TRUE(StepUntilDelivered(driver, [&] { return next.IsCompleted(); }));
    EXPECT_EQ(slow.Result(), 7);
    EXPECT_TRUE(next.Result());
}

TEST(TaskQueue, AnItemEnqueuedAfterTheQueueRanDryStartsAtOnceOnThePool) {
    engine::testing::FrameDriver driver;
    TaskQueue queue;
    auto first = queue.Enqueue([] { return 1; });
    ASSERT_TRUE(StepUntilDelivered(driver, [&] { return first.IsCompleted(); }));

    std::atomic<bool> ran{false};
    auto second = queue.Enqueue([&ran] { ran = true; });
    // No frame is stepped: the work runs on a worker all the same.
    for (long spins = 0; spins < 200'000'000 && !ran; ++spins) std::this_thread::yield();
    EXPECT_TRUE(ran);
    ASSERT_TRUE(StepUntilDelivered(driver, [&] { return second.IsCompleted(); }));
}

}  // namespace
}  // namespace OstrelCore::Utils::Threading
