#pragma once
// DragHintAction: per cycle the hand appears at the start, plays the drag-start
// clip, moves to the end over HintsConfig::TweenAnimationTime, plays the drag-end
// clip and fades out. Ends at the end point, transparent.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class DragHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<std::shared_ptr<Config::HintsConfig>, engine::Ref<Views::HintView>>;
    DragHintAction(std::shared_ptr<Config::HintsConfig> config, engine::Ref<Views::HintView> view)
        : _config(std::move(config)), _view(std::move(view)) {}

    DragHintAction& SetDragPositions(const engine::Vector3& from, const engine::Vector3& to) {
        _from = from;
        _to = to;
        return *this;
    }
    DragHintAction& SetCycles(int count) {
        _cycles = count;
        return *this;
    }
    // The ease of the whole move; Unset plays as the tween library's default.
    void SetEase(engine::Ease easeType) { _easeType = easeType; }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    std::shared_ptr<Config::HintsConfig> _config;
    engine::Ref<Views::HintView> _view;
    engine::Vector3 _from = engine::Vector3::zero;
    engine::Vector3 _to = engine::Vector3::zero;
    int _cycles = 1;
    engine::Ease _easeType = engine::Ease::Unset;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::DragHintAction, "Hints.HintActions", "DragHintAction");
