#pragma once
// A small fixed pool of worker threads for the few services that work in the
// background (file writes). Run hands work to a worker and returns a task that
// completes on the main thread, in phase 1 of the frame after the one Run was
// called in (MainThreadQueue::Drain; the first frame for a call made before
// it). If the work has not ended by then, the main thread waits for it there.
// So when a task completes depends only on when it was started, never on how
// fast a worker ran: a run replays the same on a busy machine. Completions come
// in the order of the Run calls. Workers start at the first Run; the runtime
// reset and process exit let them finish the queued work, then join them (the
// completions that were still due are dropped, abandoning their tasks).
//
// The work runs on a worker: it must not touch tasks, sources or scene objects,
// nor wait for anything the main thread does (the main thread may be waiting
// for it), and it is destroyed there. Only CancellationToken::IsCancellationRequested
// may be read from it.
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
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
    // What a worker hands back: the outcome is written once, then `ended` is set.
    struct Outcome {
        std::mutex mutex;
        std::condition_variable endedSignal;
        bool ended = false;
        std::exception_ptr error;
        void End(std::exception_ptr fault);
        void WaitUntilEnded();
    };
    static void Enqueue(Job job);
};

template <class Work>
Task<std::invoke_result_t<Work&>> ThreadPool::Run(Work work) {
    using Result = std::invoke_result_t<Work&>;
    struct Slot : Outcome {
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> value;
    };
    auto slot = std::make_shared<Slot>();
    Enqueue([work = std::move(work), slot]() mutable {
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                slot->value.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
        slot->End(error);
    });
    TaskCompletionSource<Result> source;
    auto task = source.Task();
    // Posted from the main thread now, so it runs in the next frame's drain,
    // whenever the worker gets to the work. The reset empties the queue, which
    // drops it.
    MainThreadQueue::Post([source = std::move(source), slot = std::move(slot)]() mutable {
        slot->WaitUntilEnded();
        if (slot->error)
            source.TrySetException(slot->error);
        else if constexpr (std::is_void_v<Result>)
            source.TrySetResult();
        else
            source.TrySetResult(std::move(*slot->value));
    });
    return task;
}

}  // namespace engine
