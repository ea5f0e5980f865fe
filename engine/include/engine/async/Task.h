#pragma once
// Task<T> and Task<> (Task<void>): coroutines that start eagerly.
//
// Calling an async function runs it at once, inside the call, up to its first
// real suspension; awaiting a task that has finished continues without
// suspending; when a task finishes, the coroutines awaiting it resume inside the
// call that finished it (the last of them by symmetric transfer, so that long
// chains of finishing coroutines do not grow the stack). Lazy coroutine libraries
// start a task only when it is awaited; the game relies on work started from an
// event handler having run up to its first wait before the handler returns, so
// this difference is deliberate.
//
// A Task is a cheap handle to shared state, like a task reference: copy it, keep
// it, await it from several places. The coroutine frame lives on its own while
// it runs (every handle may be dropped) and is freed as soon as it finishes. A
// default-constructed task reads as completed successfully (with T{} as result).
//
// Failure is an exception carried by the task and rethrown at co_await;
// cancellation is OperationCanceledException and reads as IsCanceled. A fault
// that nobody observes (awaits, or reads through Result or Exception) goes to the
// UnobservedFaults sink: at once for a task that was forgotten, otherwise when its
// last handle goes. Cancellation is never reported.
//
// Rules for coroutines: take parameters by value (a reference parameter dangles
// once the caller's full expression ends, which is right after the first
// suspension); do not write lambdas with captures as coroutines (the captures
// live in the lambda object, not in the frame); a coroutine that uses `this`
// takes its owner's cancellation token, so that it never resumes into a dead
// object. Main thread only.
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/async/TaskState.h"
#include "engine/async/UnobservedFaults.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskPromise;
template <class T>
struct TaskAwaiter;

// Reference counting and the queries shared by Task<T> and Task<>.
template <class State>
class TaskHandle {
public:
    TaskHandle() noexcept = default;
    TaskHandle(const TaskHandle& other) noexcept : state_(other.state_) {
        if (state_) state_->AddRef();
    }
    TaskHandle(TaskHandle&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    TaskHandle& operator=(const TaskHandle& other) noexcept {
        TaskHandle copy(other);
        std::swap(state_, copy.state_);
        return *this;
    }
    TaskHandle& operator=(TaskHandle&& other) noexcept {
        TaskHandle moved(std::move(other));
        std::swap(state_, moved.state_);
        return *this;
    }
    ~TaskHandle() {
        if (state_) state_->Release();
    }

    TaskStatus Status() const noexcept { return state_ ? state_->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }

    // The fault or cancellation the task carries; null while pending or after success.
    std::exception_ptr Exception() const noexcept {
        if (!state_ || !state_->IsCompleted()) return nullptr;
        state_->MarkObserved();
        return state_->Error();
    }
    // Nobody will await this task; a fault goes to the UnobservedFaults sink.
    void Forget() const noexcept {
        if (state_) state_->Forget();
    }

    // For the engine: the shared state (null for a default task).
    State* StateForEngine() const noexcept { return state_; }

protected:
    explicit TaskHandle(State* state) noexcept : state_(state) {
        if (state_) state_->AddRef();
    }
    // Rethrows a fault or cancellation; InvalidOperationException while pending.
    void ThrowIfNotSucceeded() const;

    State* state_ = nullptr;
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task : public detail::TaskHandle<detail::TaskState<T>> {
    using Base = detail::TaskHandle<detail::TaskState<T>>;

public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() noexcept = default;
    explicit Task(detail::TaskState<T>* state) noexcept : Base(state) {}

    static Task FromResult(T value);
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled();

    // The result; rethrows a fault or cancellation. The task must have completed.
    T Result() const;

    detail::TaskAwaiter<T> operator co_await() const& noexcept;
    detail::TaskAwaiter<T> operator co_await() && noexcept;
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskHandle<detail::TaskStateBase> {
    using Base = detail::TaskHandle<detail::TaskStateBase>;

public:
    using promise_type = detail::TaskPromise<void>;
    using ValueType = void;

    Task() noexcept = default;
    explicit Task(detail::TaskStateBase* state) noexcept : Base(state) {}
    // Any task can be seen as a task without result (the same shared state).
    template <class U>
    Task(const Task<U>& other) noexcept : Base(other.StateForEngine()) {}

    static Task CompletedTask() noexcept { return Task(); }
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled();

    // Rethrows a fault or cancellation. The task must have completed.
    void Result() const;

    detail::TaskAwaiter<void> operator co_await() const& noexcept;
    detail::TaskAwaiter<void> operator co_await() && noexcept;
};

}  // namespace engine

#include "engine/async/Task.inl"
