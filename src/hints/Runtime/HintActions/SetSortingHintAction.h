/*
 * Declares an action that changes the hand's draw order as part of a hint. SetOrder must come
 * before the action is played, as the value is read only then.
 */
#pragma once
// SetSortingHintAction: sets the hand's sorting order; completes at once.
#include "engine/scene/Ref.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class SetSortingHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>>;
    explicit SetSortingHintAction(engine::Ref<Views::HintView> view) : _view(std::move(view)) {}

    SetSortingHintAction& SetOrder(int sortingOrder) {
        _sortingOrder = sortingOrder;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    // The hand is shared by the actions of a scope, and this action does not put the former order
    // back when it ends.
    engine::Ref<Views::HintView> _view;
    // Without SetOrder the action applies order 0.
    int _sortingOrder = 0;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::SetSortingHintAction, "Hints.HintActions", "SetSortingHintAction");
