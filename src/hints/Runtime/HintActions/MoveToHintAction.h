/*
 * Declares an action that repositions the hand between other gestures. The setters only store
 * values, which ExecuteAsync reads when it runs, so they must be called before the action is
 * played.
 */
#pragma once
// MoveToHintAction: moves the hand to a point over TweenAnimationTime, without fades.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class MoveToHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>, std::shared_ptr<Config::HintsConfig>>;
    // The parameters follow the order of Dependencies; the members are initialised in their
    // declared order, _config first.
    MoveToHintAction(engine::Ref<Views::HintView> view, std::shared_ptr<Config::HintsConfig> config)
        : _config(std::move(config)), _view(std::move(view)) {}

    // Returns the action itself so that calls can be chained, as in SetPosition(p).SetEase(e).
    MoveToHintAction& SetPosition(const engine::Vector3& position) {
        _position = position;
        return *this;
    }
    MoveToHintAction& SetEase(engine::Ease easeType) {
        _easeType = easeType;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    std::shared_ptr<Config::HintsConfig> _config;
    engine::Ref<Views::HintView> _view;
    // Without SetPosition the hand moves to (0, 0, 0).
    engine::Vector3 _position = engine::Vector3::zero;
    // Unset leaves the choice to the tween library's default ease.
    engine::Ease _easeType = engine::Ease::Unset;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::MoveToHintAction, "Hints.HintActions", "MoveToHintAction");
