/*
 * Execute hands the shared queues to one coroutine, which drains awaited tasks, then fired tasks,
 * then actions.
 */
#include "Core/Runtime/Initialization/InitializationQueue.h"

#include "engine/async/FrameWaits.h"

namespace Core::Initialization {
namespace {

// Holding the shared_ptr by value keeps the queues alive across each suspension.
engine::Task<> Run(std::shared_ptr<InitializationQueue::Queues> queues) {
    const std::size_t tasks = queues->_taskQueue.size();
    // With 2 tasks queued and the first adding another, 2 run and 1 stays. The empty test matters
    // when an overlapping Execute takes items during an await.
    for (std::size_t i = 0; i < tasks && !queues->_taskQueue.empty(); ++i) {
        auto factory = std::move(queues->_taskQueue.front());
        // Popped before it runs, so a failing task is not retried by the next Execute.
        queues->_taskQueue.pop_front();
        co_await factory();
    }
    const std::size_t fired = queues->_firedTaskQueue.size();
    for (std::size_t i = 0; i < fired && !queues->_firedTaskQueue.empty(); ++i) {
        auto factory = std::move(queues->_firedTaskQueue.front());
        queues->_firedTaskQueue.pop_front();
        factory().Forget();
    }
    // Counted only now, so actions queued by the tasks above still run in this pass.
    const std::size_t actions = queues->_actionQueue.size();
    for (std::size_t i = 0; i < actions && !queues->_actionQueue.empty(); ++i) {
        auto action = std::move(queues->_actionQueue.front());
        queues->_actionQueue.pop_front();
        action();
        co_await engine::DelayFrame(2, engine::PlayerLoopTiming::Update);
    }
}

}  // namespace

InitializationQueue::InitializationQueue() : _queues(std::make_shared<Queues>()) {}

void InitializationQueue::EnqueueFiredTask(TaskFactory task) { _queues->_firedTaskQueue.push_back(std::move(task)); }

void InitializationQueue::Enqueue(TaskFactory task) { _queues->_taskQueue.push_back(std::move(task)); }

void InitializationQueue::Enqueue(Action action) { _queues->_actionQueue.push_back(std::move(action)); }

engine::Task<> InitializationQueue::Execute() { return Run(_queues); }

}  // namespace Core::Initialization
