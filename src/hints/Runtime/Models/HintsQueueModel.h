#pragma once
// HintsQueueModel: a playable hint: steps played one after another, the actions
// of a step at the same time. Built by a hint builder (HintsService::BuildQueue).
//
// Ownership: a queue is shared (std::shared_ptr) by whoever plays or keeps it. A
// queue built with disposeAfterExecution gives its steps back to the pool after
// its last step; a queue that ended in a failure or a cancellation keeps them, and
// they are freed with the queue when nobody refers to it any more (the pool's
// counters then keep counting them as handed out). A playing queue keeps itself
// alive until its play ends.
#include <memory>
#include <vector>

#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "hints/Runtime/Models/HintsStepModel.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace Hints::Models {

class HintsQueueModel : public OstrelCore::Utils::Threading::DisposableWithCts,
                        public std::enable_shared_from_this<HintsQueueModel> {
public:
    using StepPool = Core::Pooling::IMemoryPool<HintsStepModel>;
    using StepList = std::vector<std::shared_ptr<HintsStepModel>>;

    HintsQueueModel(std::shared_ptr<StepPool> stepsPool, StepList steps, bool disposeAfterExecution);

    // Plays every step in order: each step's actions get the token of a source
    // linked to `token`, which is cancelled once they have all completed (so what
    // they registered on it runs then). Fails with the first failure or
    // cancellation of an action; later steps then do not run.
    engine::Task<> ExecuteAsync(engine::CancellationToken token);

    // Cancels the queue's own source and gives its steps back to the pool; a
    // second call raises ObjectDisposedException. A disposed queue has no steps.
    void Dispose() override;

    const StepList& Steps() const { return _steps; }
    bool DisposesAfterExecution() const { return _disposeAfterExecution; }

private:
    StepList _steps;
    std::shared_ptr<StepPool> _stepsPool;
    bool _disposeAfterExecution;
};

}  // namespace Hints::Models

ENGINE_TYPE(Hints::Models::HintsQueueModel, "Hints.Models", "HintsQueueModel");
