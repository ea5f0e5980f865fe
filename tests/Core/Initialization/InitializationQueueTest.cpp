/*
 * Pins down the order and frame timing of a queue that runs awaited tasks, fired tasks and plain
 * actions in three successive steps. Work is queued first and started by Execute, while the frame
 * driver advances time; each journal entry has the form "name@frame", so one comparison covers
 * both order and timing. What is queued during a run, or left over after an error, is checked by a
 * second Execute on the same queue.
 */
#include "Core/Runtime/Initialization/InitializationQueue.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/FrameWaits.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Initialization {
namespace {

class Queue : public ::testing::Test {
protected:
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(driver.frame())); }
    // A task that notes its start and takes `frames` frames.
    IInitializationQueue::TaskFactory Work(std::string name, int frames) {
        // Name and frame count are captured by value because the queue calls this factory later,
        // when the arguments of Work no longer exist.
        return [this, name, frames]() -> engine::Task<> {
            Note(name);
            return engine::DelayFrame(frames);
        };
    }

    engine::testing::FrameDriver driver;
    std::vector<std::string> log;
    InitializationQueue queue;
};

TEST_F(Queue, TasksOneAfterAnotherThenFiredTasksThenActionsTwoFramesApart) {
    queue.Enqueue([this] { Note("action 1"); });
    queue.Enqueue(Work("task 1", 3));
    queue.EnqueueFiredTask(Work("fired", 100));
    queue.Enqueue([this] { Note("action 2"); });
    queue.Enqueue(Work("task 2", 1));
    auto execute = queue.Execute();
    driver.RunUntil([&] { return execute.IsCompleted(); });
    EXPECT_TRUE(execute.IsCompletedSuccessfully());
    // Task 1 takes frames 0 to 3 and task 2 one more, so the fired task starts at 4. Its 100
    // frames are not awaited, so action 1 runs in that same frame, and action 2 follows at 4 + 2 =
    // 6.
    EXPECT_EQ(log, (std::vector<std::string>{"task 1@0", "task 2@3", "fired@4", "action 1@4", "action 2@6"}));
    EXPECT_EQ(driver.frame(), 8) << "two frames after the last action";
}

TEST_F(Queue, EmptyQueuesCompleteAtOnce) {
    EXPECT_TRUE(queue.Execute().IsCompletedSuccessfully());
}

TEST_F(Queue, ItemsQueuedWhileAStepRunsBeyondItsCountWaitForTheNextExecute) {
    queue.Enqueue([this]() -> engine::Task<> {
        Note("first");
        // The task step had counted one item when it began, so this task stays behind, while the
        // action below is in time for the action step, which has not begun yet.
        queue.Enqueue(Work("late task", 0));
        queue.Enqueue([this] { Note("action"); });
        return engine::Task<>::CompletedTask();
    });
    auto execute = queue.Execute();
    driver.RunUntil([&] { return execute.IsCompleted(); });
    EXPECT_EQ(log, (std::vector<std::string>{"first@0", "action@0"})) << "the action step counts when it begins";
    auto again = queue.Execute();
    EXPECT_EQ(log.back(), "late task@" + std::to_string(driver.frame()));
    EXPECT_TRUE(again.IsCompletedSuccessfully());
}

TEST_F(Queue, TheFirstErrorEndsExecuteAndLeavesTheRestQueued) {
    queue.Enqueue([this] { Note("a"); });
    queue.Enqueue([this] {
        Note("b");
        throw std::runtime_error("broken action");
    });
    queue.Enqueue([this] { Note("c"); });
    auto execute = queue.Execute();
    driver.RunUntil([&] { return execute.IsCompleted(); });
    ASSERT_TRUE(execute.IsFaulted());
    EXPECT_THROW(execute.Result(), std::runtime_error);
    auto again = queue.Execute();
    // The throwing action had already left the queue, so the second run starts with "c" and does
    // not fail again.
    EXPECT_EQ(log.back(), "c@" + std::to_string(driver.frame())) << "the item after the error stayed queued";
    driver.RunUntil([&] { return again.IsCompleted(); });
}

}  // namespace
}  // namespace Core::Initialization
