#pragma once
// HintsService: the hint builder of IHintsService over the step pool. The
// builder list is one list reused for the service's whole life; BuildQueue hands
// its steps to the new queue and empties it.
#include <memory>
#include <vector>

#include "Core/Runtime/Pooling/IMemoryPool.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "hints/Runtime/IHintsService.h"
#include "hints/Runtime/Models/HintsModel.h"
#include "hints/Runtime/Models/HintsStepModel.h"
#include "utility-library/Threading/Disposable.h"

namespace Hints {

class HintsService : public OstrelCore::Utils::Threading::Disposable,
                     public virtual IHintsService,
                     public std::enable_shared_from_this<HintsService> {
public:
    using StepPool = Core::Pooling::IMemoryPool<Models::HintsStepModel>;
    using Dependencies = engine::TypeList<std::shared_ptr<engine::IObjectResolver>, std::shared_ptr<StepPool>,
                                          std::shared_ptr<Models::HintsModel>>;
    using Interfaces = engine::TypeList<IHintsService>;

    HintsService(std::shared_ptr<engine::IObjectResolver> resolver, std::shared_ptr<StepPool> stepsPool,
                 std::shared_ptr<Models::HintsModel> model);

    const std::shared_ptr<Models::HintsModel>& HintsModel() const { return _model; }

    // Marks the builder disposed (a second call raises ObjectDisposedException) and
    // gives the steps of an unfinished hint back to the pool.
    void Dispose() override;

    IHintsService& EnqueueAction(std::shared_ptr<HintActions::IHintAction> action) override;
    IHintsService& WithAction(std::shared_ptr<HintActions::IHintAction> action) override;
    std::shared_ptr<Models::HintsQueueModel> BuildQueue(bool disposeAfterExecution) override;

    // Steps collected for the hint being built.
    const std::vector<std::shared_ptr<Models::HintsStepModel>>& PendingSteps() const { return _steps; }

protected:
    engine::IObjectResolver& ActionResolver() override { return *_resolver; }

private:
    std::shared_ptr<engine::IObjectResolver> _resolver;
    std::vector<std::shared_ptr<Models::HintsStepModel>> _steps;
    std::shared_ptr<StepPool> _stepsPool;
    std::shared_ptr<Models::HintsModel> _model;
};

}  // namespace Hints

ENGINE_TYPE(Hints::HintsService, "Hints", "HintsService");
