/*
 * Takes a task from pending to one final state and hands control to whoever waits on it. A failure
 * or cancellation goes through Complete: Publish sets the status and error and gives up the
 * waiting list, then Resume runs that list in the order it was added. If the last producer leaves
 * while the task is pending, Abandon cancels it and drops the waiters without running them. A
 * fault that was not observed is reported once, by Forget, Publish or the destructor, with
 * observed_ as their shared guard.
 */
#include "engine/async/TaskState.h"

#include "engine/async/UnobservedFaults.h"
#include "engine/core/Exceptions.h"

namespace engine::detail {
namespace {

void ReportSafely(const std::exception_ptr& error) noexcept {
    try {
        UnobservedFaults::Report(error);
    } catch (...) {
        // A handler that throws must not tear through task completion.
    }
}

}  // namespace

// An exception_ptr does not expose its type, so the error is rethrown here and sorted by the catch
// clauses. Null counts as no cancellation.
bool IsCancellation(const std::exception_ptr& error) noexcept {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::exception_ptr MakeCanceledError() { return std::make_exception_ptr(OperationCanceledException()); }

TaskStateBase::~TaskStateBase() {
    if (status_ == TaskStatus::Faulted && !observed_) ReportSafely(error_);
}

void TaskStateBase::ReleaseProducer() noexcept {
    if (--producers_ == 0 && status_ == TaskStatus::Pending) Abandon();
}

void TaskStateBase::Forget() noexcept {
    forgotten_ = true;
    if (status_ == TaskStatus::Faulted && !observed_) {
        observed_ = true;
        ReportSafely(error_);
    }
}

void TaskStateBase::ThrowIfFailed() {
    // Set before the throw: the caller now has the error, so the destructor must not report it
    // again.
    observed_ = true;
    if (error_) std::rethrow_exception(error_);
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> coroutine) {
    continuations_.push_back(Continuation{coroutine, {}});
}

void TaskStateBase::AddCallback(std::function<void()> callback) {
    continuations_.push_back(Continuation{{}, std::move(callback)});
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (IsCompleted()) return false;
    // Publish reads a null error as success, so null is turned into a cancellation first.
    if (!error) error = MakeCanceledError();
    return Complete(std::move(error));
}

bool TaskStateBase::TrySetCanceled() {
    if (IsCompleted()) return false;
    return Complete(MakeCanceledError());
}

std::vector<Continuation> TaskStateBase::Publish(std::exception_ptr error) noexcept {
    if (!error)
        status_ = TaskStatus::Succeeded;
    else if (IsCancellation(error))
        status_ = TaskStatus::Canceled;
    else
        status_ = TaskStatus::Faulted;
    error_ = std::move(error);
    if (forgotten_ && status_ == TaskStatus::Faulted && !observed_) {
        observed_ = true;
        ReportSafely(error_);
    }
    return std::move(continuations_);
}

std::coroutine_handle<> TaskStateBase::Resume(std::vector<Continuation>& continuations,
                                              bool transferLast) noexcept {
    const std::size_t count = continuations.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& next = continuations[i];
        if (next.coroutine) {
            // The last coroutine is handed back for the caller to resume, so a chain of tasks need
            // not nest one resume inside another.
            if (transferLast && i + 1 == count) return next.coroutine;
            next.coroutine.resume();
        } else {
            try {
                next.callback();
            } catch (...) {
                ReportSafely(std::current_exception());
            }
        }
    }
    return std::noop_coroutine();
}

bool TaskStateBase::Complete(std::exception_ptr error) {
    AddRef();  // a continuation may drop the last handle
    auto waiting = Publish(std::move(error));
    Resume(waiting, false);
    Release();
    return true;
}

void TaskStateBase::Abandon() noexcept {
    // Destroying a waiting frame can drop the last handle to this task, so a reference is held
    // until the loop is over.
    AddRef();
    status_ = TaskStatus::Canceled;
    observed_ = true;
    try {
        error_ = MakeCanceledError();
    } catch (...) {
    }
    auto waiting = std::move(continuations_);
    for (auto& next : waiting) {
        if (next.coroutine)
            next.coroutine.destroy();
        else
            next.callback = nullptr;
    }
    Release();
}

}  // namespace engine::detail
