#include "hints/Runtime/Models/HintsQueueModel.h"

#include <exception>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/WhenAll.h"

namespace Hints::Models {

HintsQueueModel::HintsQueueModel(std::shared_ptr<StepPool> stepsPool, StepList steps, bool disposeAfterExecution)
    : _steps(std::move(steps)), _stepsPool(std::move(stepsPool)), _disposeAfterExecution(disposeAfterExecution) {}

engine::Task<> HintsQueueModel::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    // A copy: disposing the queue while it plays must not pull the list from under the loop.
    const StepList steps = _steps;
    for (const auto& step : steps) {
        auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(token);
        std::vector<engine::Task<>> running;
        if (const auto& actions = step->Actions()) {
            // A copy too: each action keeps itself alive while it plays.
            const HintsStepModel::ActionList playing = *actions;
            for (const auto& action : playing) running.push_back(action->ExecuteAsync(linked.Token()));
        }
        std::exception_ptr failure;
        try {
            co_await engine::WhenAll(std::move(running));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // Released without cancelling. A source that is cancelled already (the
            // caller's token was) may be in the middle of running its callbacks,
            // which a release would drop (the view's StopMove among them): it has
            // nothing else to release and goes with its last handle.
            if (!linked.IsCancellationRequested()) linked.Dispose();
            std::rethrow_exception(failure);
        }
        try {
            linked.Cancel();
        } catch (...) {
            linked.Dispose();
            throw;
        }
        linked.Dispose();
    }
    if (_disposeAfterExecution) Dispose();
}

void HintsQueueModel::Dispose() {
    DisposableWithCts::Dispose();
    StepList steps;
    steps.swap(_steps);
    for (auto& step : steps) _stepsPool->Despawn(step);
}

}  // namespace Hints::Models
