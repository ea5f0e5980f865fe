#pragma once
// The shared state behind Task handles: outcome, who waits, and two counts.
//  - references: every Task handle, awaiter and completer holds one; the state is
//    freed with the last. A fault no one observed is reported then.
//  - producers: whoever may still complete the state (the coroutine frame, a
//    completion source, a wait on the frame loop). When the last producer goes
//    while the state is pending, no one can ever complete it: the state is
//    abandoned. It then reads as canceled, and the coroutines suspended on it are
//    destroyed without resuming (their locals' destructors run, nothing after the
//    co_await does), which in turn abandons their own tasks. This is how the
//    frame loop's reset and a dropped completion source free waiting work.
// Main thread only: the counts are not atomic.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

// One party waiting for a state to finish: an awaiting coroutine, or an engine
// callback (combinators, completion adapters). Exactly one member is set.
struct Continuation {
    std::coroutine_handle<> coroutine;
    std::function<void()> callback;
};

// True when the exception is an OperationCanceledException (or derived).
bool IsCancellation(const std::exception_ptr& error) noexcept;
std::exception_ptr MakeCanceledError();

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const noexcept { return status_; }
    bool IsCompleted() const noexcept { return status_ != TaskStatus::Pending; }
    const std::exception_ptr& Error() const noexcept { return error_; }

    void AddRef() noexcept { ++refs_; }
    void Release() noexcept {
        if (--refs_ == 0) delete this;
    }
    void AddProducer() noexcept { ++producers_; }
    void ReleaseProducer() noexcept;

    void MarkObserved() noexcept { observed_ = true; }
    // Nobody will await: a fault is reported when it happens (now, if it has).
    void Forget() noexcept;
    // Marks the outcome observed and rethrows a fault or cancellation.
    void ThrowIfFailed();

    // The state must be pending. Coroutines are resumed, callbacks called, in the
    // order they were added, inside the call that completes the state.
    void AddContinuation(std::coroutine_handle<> coroutine);
    void AddCallback(std::function<void()> callback);

    // An OperationCanceledException completes the state as canceled.
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();

    // For the coroutine's final step: records the outcome and hands back who waits.
    std::vector<Continuation> Publish(std::exception_ptr error) noexcept;
    // Runs the continuations in order. With transferLast, a coroutine that comes
    // last is returned instead of resumed, so the caller can transfer to it.
    static std::coroutine_handle<> Resume(std::vector<Continuation>& continuations,
                                          bool transferLast) noexcept;

protected:
    virtual ~TaskStateBase();
    // Records the outcome and runs the continuations; false when already completed.
    bool Complete(std::exception_ptr error);

private:
    void Abandon() noexcept;

    std::uint32_t refs_ = 0;
    std::uint32_t producers_ = 0;
    TaskStatus status_ = TaskStatus::Pending;
    bool observed_ = false;
    bool forgotten_ = false;
    std::exception_ptr error_;
    std::vector<Continuation> continuations_;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    void StoreValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    template <class U>
    bool TrySetResult(U&& value) {
        if (IsCompleted()) return false;
        StoreValue(std::forward<U>(value));
        return Complete(nullptr);
    }
    const T& Value() const { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() { return IsCompleted() ? false : Complete(nullptr); }
};

}  // namespace detail
}  // namespace engine
