/*
 * Declares the action that ends a hint by putting the hand away; it has no settings, so it can be
 * played as soon as it is made.
 */
#pragma once
// HideHintAction: fades the hand out and parks it off screen at (999, 999, 0).
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class HideHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>>;
    explicit HideHintAction(engine::Ref<Views::HintView> view) : _view(std::move(view)) {}

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    engine::Ref<Views::HintView> _view;
    // The parking point is fixed, with no setter. It must stay outside what the camera shows for
    // the hand to be off screen.
    engine::Vector3 _outOfScreenPosition{999.0f, 999.0f, 0.0f};
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::HideHintAction, "Hints.HintActions", "HideHintAction");
