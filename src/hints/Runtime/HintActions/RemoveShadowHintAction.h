/*
 * Declares an action that makes the removal of a shadow a queue step of its own, for example after
 * a cancelled DragWithShadowHintAction, which leaves its copy on the hand.
 */
#pragma once
// RemoveShadowHintAction: removes the shadow copy the hand carries; completes at once.
#include "engine/scene/Ref.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class RemoveShadowHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>>;
    explicit RemoveShadowHintAction(engine::Ref<Views::HintView> view) : _view(std::move(view)) {}

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    // The same hand the drag actions use within a scope, so their shadow can be removed from here.
    engine::Ref<Views::HintView> _view;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::RemoveShadowHintAction, "Hints.HintActions", "RemoveShadowHintAction");
