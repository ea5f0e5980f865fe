#pragma once
// MoveByPointsCustom: a drag along a path of points. The hand is placed at the
// first point once; per cycle it fades in, plays the drag-start clip, moves
// through all points, plays the drag-end clip and fades out. SetDuration is in
// seconds per unit of the path's planar length; 0 means TweenAnimationTime for the
// whole path. An empty point list fails the action.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class MoveByPointsCustom : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>, std::shared_ptr<Config::HintsConfig>>;
    MoveByPointsCustom(engine::Ref<Views::HintView> view, std::shared_ptr<Config::HintsConfig> config)
        : _config(std::move(config)), _view(std::move(view)) {}

    MoveByPointsCustom& SetDuration(float time) {
        _duration = time;
        return *this;
    }
    MoveByPointsCustom& SetPoints(std::vector<engine::Vector3> points) {
        _points = std::move(points);
        return *this;
    }
    MoveByPointsCustom& SetCycles(int count) {
        _cycles = count;
        return *this;
    }
    void SetEase(engine::Ease easeType) { _easeType = easeType; }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    std::shared_ptr<Config::HintsConfig> _config;
    engine::Ref<Views::HintView> _view;
    float _duration = 0.0f;
    std::vector<engine::Vector3> _points;
    engine::Ease _easeType = engine::Ease::Unset;
    int _cycles = 1;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::MoveByPointsCustom, "Hints.HintActions", "MoveByPointsCustom");
