#pragma once
// A small fixed pool of worker threads for the few services that work in the
// background (file writes). Run hands work to a worker and returns a task that
// completes on the main thread: the outcome is posted to the MainThreadQueue,
// so whoever awaits the task resumes in phase 1 of a later frame, in the order
// the work finished. Workers start at the first Run; the runtime reset and
// process exit let them finish the queued work, then join them (a completion
// that arrives after a reset is dropped, abandoning its task).
//
// The work runs on a worker: it must not touch tasks, sources or scene objects,
// and it is destroyed there. Only CancellationToken::IsCancellationRequested may
// be read from it.
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

class ThreadPool {
public:
    static constexpr int WorkerCount = 2;

    template <class Work>
    static Task<std::invoke_result_t<Work&>> Run(Work work);

private:
    using Job = std::function<void()>;
    static void Enqueue(Job job);
    // Bumped by each reset, so that late completions of earlier work are dropped.
    static unsigned Generation();
};

template <class Work>
Task<std::invoke_result_t<Work&>> ThreadPool::Run(Work work) {
    using Result = std::invoke_result_t<Work&>;
    TaskCompletionSource<Result> source;
    auto task = source.Task();
    const unsigned generation = Generation();
    // The source moves from the job to the completion, so that its last copy is
    // released on the main thread.
    Enqueue([work = std::move(work), source = std::move(source), generation]() mutable {
        std::exception_ptr error;
        if constexpr (std::is_void_v<Result>) {
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
            MainThreadQueue::Post([source = std::move(source), error, generation]() {
                if (generation != Generation()) return;
                if (error)
                    source.TrySetException(error);
                else
                    source.TrySetResult();
            });
        } else {
            std::optional<Result> result;
            try {
                result.emplace(work());
            } catch (...) {
                error = std::current_exception();
            }
            MainThreadQueue::Post([source = std::move(source), result = std::move(result), error, generation]() {
                if (generation != Generation()) return;
                if (error)
                    source.TrySetException(error);
                else
                    source.TrySetResult(*result);
            });
        }
    });
    return task;
}

}  // namespace engine
