#pragma once
// TapHintAction: taps at a point. Invisible; placed at the point; per cycle a fade
// in, the tap clip, a fade out and the delay; then the transparent hand slides to
// the world origin over the shortest move.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class TapHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>>;
    explicit TapHintAction(engine::Ref<Views::HintView> view) : _view(std::move(view)) {}

    TapHintAction& SetPosition(const engine::Vector3& position) {
        _position = position;
        return *this;
    }
    TapHintAction& SetCycles(int count) {
        _cyclesCount = count;
        return *this;
    }
    // Seconds of game time after each cycle's fade out.
    TapHintAction& SetDelay(float delay) {
        _delay = delay;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    engine::Ref<Views::HintView> _view;
    engine::Vector3 _position = engine::Vector3::zero;
    int _cyclesCount = 1;
    float _delay = 0.0f;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::TapHintAction, "Hints.HintActions", "TapHintAction");
