#pragma once
// MoveByPointsBezierHintAction: a curved drag. The hand is placed at the first
// point once; per cycle it fades in, moves along a Catmull-Rom curve through all
// points and fades out (no drag clips). SetDuration is in seconds per unit of the
// path's planar length; 0 means TweenAnimationTime. An empty point list fails the
// action.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions::Custom {

class MoveByPointsBezierHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>, std::shared_ptr<Config::HintsConfig>>;
    MoveByPointsBezierHintAction(engine::Ref<Views::HintView> view, std::shared_ptr<Config::HintsConfig> config)
        : _config(std::move(config)), _view(std::move(view)) {}

    MoveByPointsBezierHintAction& SetPoints(std::vector<engine::Vector3> points) {
        _points = std::move(points);
        return *this;
    }
    MoveByPointsBezierHintAction& SetDuration(float time) {
        _duration = time;
        return *this;
    }
    MoveByPointsBezierHintAction& SetCycles(int count) {
        _cycles = count;
        return *this;
    }
    MoveByPointsBezierHintAction& SetEase(engine::Ease easeType) {
        _easeType = easeType;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    std::shared_ptr<Config::HintsConfig> _config;
    engine::Ref<Views::HintView> _view;
    std::vector<engine::Vector3> _points;
    engine::Ease _easeType = engine::Ease::Unset;
    int _cycles = 1;
    float _duration = 0.0f;
};

}  // namespace Hints::HintActions::Custom

ENGINE_TYPE(Hints::HintActions::Custom::MoveByPointsBezierHintAction, "Hints.HintActions.Custom",
            "MoveByPointsBezierHintAction");
