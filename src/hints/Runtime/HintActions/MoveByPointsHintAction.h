#pragma once
// MoveByPointsHintAction: the hand appears at the first point and moves through
// all of them over HintsConfig::TweenAnimationTime, then fades out. One play, no
// cycles. An empty point list fails the action.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class MoveByPointsHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>, std::shared_ptr<Config::HintsConfig>>;
    MoveByPointsHintAction(engine::Ref<Views::HintView> view, std::shared_ptr<Config::HintsConfig> config)
        : _config(std::move(config)), _view(std::move(view)) {}

    MoveByPointsHintAction& SetPoints(std::vector<engine::Vector3> points) {
        _points = std::move(points);
        return *this;
    }
    MoveByPointsHintAction& SetEase(engine::Ease easeType) {
        _easeType = easeType;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    std::shared_ptr<Config::HintsConfig> _config;
    engine::Ref<Views::HintView> _view;
    std::vector<engine::Vector3> _points;
    engine::Ease _easeType = engine::Ease::Unset;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::MoveByPointsHintAction, "Hints.HintActions", "MoveByPointsHintAction");
