#pragma once
// VoidHintAction: calls a callback and completes at once; a callback that throws
// fails the action.
#include <functional>

#include "hints/Runtime/HintActions/IHintAction.h"
#include "engine/core/TypeRegistry.h"

namespace Hints::HintActions {

class VoidHintAction : public IHintAction {
public:
    void SetDelegate(std::function<void()> action) { _action = std::move(action); }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    std::function<void()> _action = [] {};
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::VoidHintAction, "Hints.HintActions", "VoidHintAction");
