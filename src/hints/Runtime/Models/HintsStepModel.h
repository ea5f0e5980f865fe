#pragma once
// HintsStepModel: one step of a hint queue, a set of actions that play at the
// same time. Steps come from HintsStepModel::Pool, and each step's action list
// from the shared ListPool: a step holds a list only while it is spawned.
#include <memory>
#include <vector>

#include "Core/Runtime/Pooling/MemoryPool.h"
#include "engine/core/TypeRegistry.h"
#include "hints/Runtime/HintActions/IHintAction.h"

namespace Hints::Models {

class HintsStepModel {
public:
    using ActionList = std::vector<std::shared_ptr<HintActions::IHintAction>>;

    class Pool;

    HintsStepModel() = default;

    // The step's actions; null while the step rests in the pool.
    const std::shared_ptr<ActionList>& Actions() const { return _actions; }

private:
    std::shared_ptr<ActionList> _actions;
};

// The pool of steps: a spawned step gets an empty action list from ListPool, a
// despawned one gives it back (emptied) and holds none.
class HintsStepModel::Pool : public Core::Pooling::MemoryPool<HintsStepModel> {
protected:
    void OnSpawned(const Item& item) override;
    void OnDespawned(const Item& item) override;
};

}  // namespace Hints::Models

ENGINE_TYPE(Hints::Models::HintsStepModel, "Hints.Models", "HintsStepModel");
ENGINE_TYPE_DESCRIBE(Hints::Models::HintsStepModel::Pool) {
    type.Names("Hints.Models", "Pool").FullName("Hints.Models.HintsStepModel+Pool");
}
