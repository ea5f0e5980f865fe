#pragma once
// TaskQueue: runs the work given to it one item at a time, in the order of the
// Enqueue calls. Each Enqueue returns the task of its item; an item starts once
// the previous one has ended, whatever its outcome, so a failing item does not
// stop the queue: its fault is carried by its own task alone (and reaches the
// unobserved-fault sink if nobody awaits it).
//
// Plain work (a function returning nothing or a value) runs on the engine's
// thread pool, so it must not touch tasks, sources or scene objects; its task
// completes on the main thread (in phase 1 of a frame). Work that returns a
// task is started on the main thread (tasks are main-thread objects here) once
// the previous item has ended, and its item ends when that task ends.
//
// Enqueue is called on the main thread, like every use of tasks; the lock is
// held only while an item is chained, never while work runs.
#include <exception>
#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/ThreadPool.h"

namespace OstrelCore::Utils::Threading {

namespace detail {
template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<engine::Task<T>> : std::true_type {
    using Value = T;
};
// The result of an item: what the work yields, or what the task it returns yields.
template <class Work, class Result = std::invoke_result_t<Work&>>
struct ItemResult {
    using type = Result;
};
template <class Work, class T>
struct ItemResult<Work, engine::Task<T>> {
    using type = T;
};
}  // namespace detail

class TaskQueue {
public:
    TaskQueue() = default;
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // An action: wrapped in a function that runs it and yields true.
    engine::Task<> Enqueue(std::function<void()> action) {
        return Enqueue([action = std::move(action)] {
            action();
            return true;
        });
    }

    // A function yielding a T gives a Task<T>; a function returning Task<T>
    // (or Task<>) gives a task that ends with the started task, with its result.
    template <class Work>
        requires(!std::is_void_v<std::invoke_result_t<Work&>>)
    engine::Task<typename detail::ItemResult<Work>::type> Enqueue(Work work) {
        return Chain<typename detail::ItemResult<Work>::type>(std::move(work));
    }

private:
    template <class R, class Work>
    engine::Task<R> Chain(Work work) {
        engine::TaskCompletionSource<R> result;
        auto task = result.Task();
        std::lock_guard guard(_locker);
        _lastTask = RunAfter<R>(_lastTask, std::move(work), result);
        return task;
    }

    // The link of the chain: ends when its item has ended and never faults, so
    // the next item waits for it without taking over its fault.
    template <class R, class Work>
    engine::Task<> RunAfter(engine::Task<> previous, Work work, engine::TaskCompletionSource<R> result) {
        try {
            co_await previous;
        } catch (...) {
        }
        try {
            if constexpr (detail::IsTask<std::invoke_result_t<Work&>>::value) {
                if constexpr (std::is_void_v<R>) {
                    co_await work();
                    result.TrySetResult();
                } else {
                    result.TrySetResult(co_await work());
                }
            } else {
                result.TrySetResult(co_await engine::ThreadPool::Run(std::move(work)));
            }
        } catch (...) {
            result.TrySetException(std::current_exception());
        }
    }

    std::mutex _locker;
    engine::Task<> _lastTask;  // the link of the item enqueued last; a default task reads as ended
};

}  // namespace OstrelCore::Utils::Threading
