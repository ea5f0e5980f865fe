#pragma once
// Work queued for the start-up of a scene: awaited tasks, fire-and-forget tasks
// and plain actions (see InitializationQueue for the order they run in).
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace Core::Initialization {

class IInitializationQueue {
public:
    using TaskFactory = std::function<engine::Task<>()>;
    using Action = std::function<void()>;

    virtual ~IInitializationQueue() = default;

    // A task started and not awaited.
    virtual void EnqueueFiredTask(TaskFactory task) = 0;
    // A task started and awaited before the next one starts.
    virtual void Enqueue(TaskFactory task) = 0;
    virtual void Enqueue(Action action) = 0;

    // Picks the form by what the callable returns: a task, or nothing.
    template <class F>
        requires std::invocable<F&> && (!std::same_as<std::decay_t<F>, TaskFactory>) &&
                 (!std::same_as<std::decay_t<F>, Action>)
    void Enqueue(F callable) {
        if constexpr (std::is_convertible_v<std::invoke_result_t<F&>, engine::Task<>>)
            Enqueue(TaskFactory(std::move(callable)));
        else
            Enqueue(Action(std::move(callable)));
    }
};

class IInitializationQueueExecutor {
public:
    virtual ~IInitializationQueueExecutor() = default;
    virtual engine::Task<> Execute() = 0;
};

}  // namespace Core::Initialization
