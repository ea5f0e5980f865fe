#pragma once
// Coroutine plumbing of Task<T> and Task<>; included by Task.h.
#include "engine/core/Exceptions.h"

namespace engine {
namespace detail {

template <class State>
void TaskHandle<State>::ThrowIfNotSucceeded() const {
    if (!state_) return;
    if (!state_->IsCompleted()) throw InvalidOperationException("The task has not completed yet.");
    state_->ThrowIfFailed();
}

template <class T>
struct TaskAwaiter {
    Task<T> task;

    bool await_ready() const noexcept { return task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        task.StateForEngine()->AddContinuation(awaiting);
    }
    T await_resume() const { return task.Result(); }
};

// Publishes the outcome, frees the frame, then resumes whoever waits; the last
// awaiting coroutine by symmetric transfer. Nothing touches the frame (or this
// awaiter, which lives in it) after destroy().
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
        TaskStateBase* state = self.promise().state;
        state->AddRef();
        std::vector<Continuation> waiting = state->Publish(std::move(self.promise().error));
        self.destroy();
        std::coroutine_handle<> next = TaskStateBase::Resume(waiting, true);
        state->Release();
        return next;
    }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskPromiseBase {
    TaskPromiseBase() : state(new TaskState<T>()) {
        state->AddRef();
        state->AddProducer();
    }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // Runs when the frame is freed: after the final step, or when the frame is
    // destroyed while suspended on abandoned work.
    ~TaskPromiseBase() {
        state->ReleaseProducer();
        state->Release();
    }

    Task<T> get_return_object() noexcept { return Task<T>(state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    TaskState<T>* state;
    std::exception_ptr error;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    template <class U = T>
    void return_value(U&& value) {
        this->state->StoreValue(std::forward<U>(value));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() const noexcept {}
};

// Calls `callback` when the task completes: at once if it has, else inside the
// call that completes it. Dropped unrun if the task is abandoned.
inline void OnCompleted(const Task<>& task, std::function<void()> callback) {
    auto* state = task.StateForEngine();
    if (!state || state->IsCompleted())
        callback();
    else
        state->AddCallback(std::move(callback));
}

}  // namespace detail

template <class T>
Task<T> Task<T>::FromResult(T value) {
    auto* state = new detail::TaskState<T>();
    Task task(state);
    state->TrySetResult(std::move(value));
    return task;
}

template <class T>
Task<T> Task<T>::FromException(std::exception_ptr error) {
    auto* state = new detail::TaskState<T>();
    Task task(state);
    state->TrySetException(std::move(error));
    return task;
}

template <class T>
Task<T> Task<T>::FromCanceled() {
    auto* state = new detail::TaskState<T>();
    Task task(state);
    state->TrySetCanceled();
    return task;
}

template <class T>
T Task<T>::Result() const {
    if (!this->state_) return T{};
    this->ThrowIfNotSucceeded();
    return this->state_->Value();
}

template <class T>
detail::TaskAwaiter<T> Task<T>::operator co_await() const& noexcept {
    return detail::TaskAwaiter<T>{*this};
}

template <class T>
detail::TaskAwaiter<T> Task<T>::operator co_await() && noexcept {
    return detail::TaskAwaiter<T>{std::move(*this)};
}

inline Task<> Task<void>::FromException(std::exception_ptr error) {
    auto* state = new detail::TaskState<void>();
    Task task(state);
    state->TrySetException(std::move(error));
    return task;
}

inline Task<> Task<void>::FromCanceled() {
    auto* state = new detail::TaskState<void>();
    Task task(state);
    state->TrySetCanceled();
    return task;
}

inline void Task<void>::Result() const { ThrowIfNotSucceeded(); }

inline detail::TaskAwaiter<void> Task<void>::operator co_await() const& noexcept {
    return detail::TaskAwaiter<void>{*this};
}

inline detail::TaskAwaiter<void> Task<void>::operator co_await() && noexcept {
    return detail::TaskAwaiter<void>{std::move(*this)};
}

}  // namespace engine
