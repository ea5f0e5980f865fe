#include "engine/async/AsyncOperationTask.h"

#include <memory>

#include "engine/async/TaskCompletionSource.h"

namespace engine {
namespace {

// Owned by the handler on the operation's `completed` event; the token's
// callback refers to it weakly. A cancellation leaves the handler on the event
// (the operation may already be gone by then, so it is not touched); that is
// harmless, as the event is raised at most once.
struct OperationWait {
    OperationWait() = default;
    OperationWait(const OperationWait&) = delete;
    OperationWait& operator=(const OperationWait&) = delete;
    ~OperationWait() { registration.Dispose(); }

    TaskCompletionSource<> source;
    CancellationTokenRegistration registration;
};

}  // namespace

Task<> ToTask(AsyncOperation& operation, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (operation.isDone()) return Task<>::CompletedTask();
    auto wait = std::make_shared<OperationWait>();
    Task<> task = wait->source.Task();
    if (token.CanBeCanceled()) {
        wait->registration = token.Register([weak = std::weak_ptr<OperationWait>(wait)] {
            if (auto self = weak.lock()) self->source.TrySetCanceled();
        });
    }
    operation.completed.Add([wait](AsyncOperation&) {
        wait->registration.Dispose();
        wait->source.TrySetResult();
    });
    return task;
}

}  // namespace engine
