#pragma once
// Runs queued start-up work in a fixed order. Execute:
//  1. starts the awaited tasks one after another in queue order, each after the
//     previous one has completed;
//  2. then starts every fire-and-forget task without awaiting it;
//  3. then calls the actions in order, waiting 2 frames (at the Update point)
//     after each, the last one included;
//  4. completes.
// Each step takes the number of items queued when it begins; items queued
// meanwhile stay for the next Execute. The first error of a task or an action
// ends Execute with that error, and the items after it stay queued. Errors of
// fired tasks are not observed by Execute. The queues do not depend on the
// object, so an Execute may finish after it has gone. Main thread only.
#include <deque>
#include <memory>

#include "Core/Runtime/Initialization/IInitializationQueue.h"

namespace Core::Initialization {

class InitializationQueue final : public IInitializationQueue, public IInitializationQueueExecutor {
public:
    InitializationQueue();

    using IInitializationQueue::Enqueue;
    void EnqueueFiredTask(TaskFactory task) override;
    void Enqueue(TaskFactory task) override;
    void Enqueue(Action action) override;
    engine::Task<> Execute() override;

    struct Queues {
        std::deque<TaskFactory> _firedTaskQueue;
        std::deque<TaskFactory> _taskQueue;
        std::deque<Action> _actionQueue;
    };

private:
    std::shared_ptr<Queues> _queues;
};

}  // namespace Core::Initialization
