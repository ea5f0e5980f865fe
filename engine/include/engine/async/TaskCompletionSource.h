#pragma once
// The completing side of a task that no coroutine produces. A copyable handle:
// copies complete the same task. Completing it resumes the task's awaiters inside
// the completing call, in the order they began to await. When the last copy goes
// while the task is pending, the task is abandoned (see TaskState.h): it reads as
// canceled and coroutines suspended on it are destroyed without resuming.
// Main thread only.
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"

namespace engine {

namespace detail {
struct NoValue {};
}  // namespace detail

template <class T = void>
class TaskCompletionSource {
    // The parameter type of the result setters (unused for a task without result).
    using Value = std::conditional_t<std::is_void_v<T>, detail::NoValue, T>;

public:
    TaskCompletionSource() : core_(std::make_shared<Core>()) {}

    engine::Task<T> Task() const { return engine::Task<T>(core_->state); }

    // Each returns false, and changes nothing, when the task has already completed.
    bool TrySetResult(Value value) const
        requires(!std::is_void_v<T>)
    {
        return core_->state->TrySetResult(std::move(value));
    }
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return core_->state->TrySetResult();
    }
    // An OperationCanceledException completes the task as canceled.
    bool TrySetException(std::exception_ptr error) const {
        return core_->state->TrySetException(std::move(error));
    }
    bool TrySetCanceled() const { return core_->state->TrySetCanceled(); }

    // As the Try forms, but InvalidOperationException when already completed.
    void SetResult(Value value) const
        requires(!std::is_void_v<T>)
    {
        if (!TrySetResult(std::move(value))) ThrowAlreadyCompleted();
    }
    void SetResult() const
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) ThrowAlreadyCompleted();
    }
    void SetException(std::exception_ptr error) const {
        if (!TrySetException(std::move(error))) ThrowAlreadyCompleted();
    }
    void SetCanceled() const {
        if (!TrySetCanceled()) ThrowAlreadyCompleted();
    }

private:
    struct Core {
        Core() : state(new detail::TaskState<T>()) {
            state->AddRef();
            state->AddProducer();
        }
        Core(const Core&) = delete;
        Core& operator=(const Core&) = delete;
        ~Core() {
            state->ReleaseProducer();
            state->Release();
        }
        detail::TaskState<T>* state;
    };

    [[noreturn]] static void ThrowAlreadyCompleted() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<Core> core_;
};

}  // namespace engine
