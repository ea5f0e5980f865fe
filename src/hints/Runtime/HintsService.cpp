/*
 * Collects actions into pooled steps and turns them into a queue.
 */
#include "hints/Runtime/HintsService.h"

namespace Hints {

HintsService::HintsService(std::shared_ptr<engine::IObjectResolver> resolver, std::shared_ptr<StepPool> stepsPool,
                           std::shared_ptr<Models::HintsModel> model)
    : _resolver(std::move(resolver)), _stepsPool(std::move(stepsPool)), _model(std::move(model)) {}

void HintsService::Dispose() {
    // Comes first because it throws on a second call, which keeps the steps from being despawned
    // twice.
    Disposable::Dispose();
    for (auto& step : _steps) _stepsPool->Despawn(step);
}

IHintsService& HintsService::EnqueueAction(std::shared_ptr<HintActions::IHintAction> action) {
    // Each call opens a step of its own, whereas WithAction adds to an existing one.
    auto step = _stepsPool->Spawn();
    step->Actions()->push_back(std::move(action));
    _steps.push_back(std::move(step));
    return *this;
}

IHintsService& HintsService::WithAction(std::shared_ptr<HintActions::IHintAction> action) {
    // front() needs an element, so a first step is spawned when the list is empty.
    if (_steps.empty()) _steps.push_back(_stepsPool->Spawn());
    _steps.front()->Actions()->push_back(std::move(action));
    return *this;
}

std::shared_ptr<Models::HintsQueueModel> HintsService::BuildQueue(bool disposeAfterExecution) {
    auto queue = std::make_shared<Models::HintsQueueModel>(_stepsPool, _steps, disposeAfterExecution);
    // The steps now belong to the queue; left here, they would also enter the next hint or be
    // despawned by Dispose.
    _steps.clear();
    return queue;
}

}  // namespace Hints
