#pragma once
// DoubleTapHintAction: per cycle a tap at the first point, a quick move to the
// second and a tap there. Ends at the second point, transparent.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class DoubleTapHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>>;
    explicit DoubleTapHintAction(engine::Ref<Views::HintView> view) : _view(std::move(view)) {}

    DoubleTapHintAction& SetPoints(const engine::Vector3& from, const engine::Vector3& to) {
        _from = from;
        _to = to;
        return *this;
    }
    DoubleTapHintAction& SetCycles(int count) {
        _cycles = count;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    engine::Ref<Views::HintView> _view;
    engine::Vector3 _from = engine::Vector3::zero;
    engine::Vector3 _to = engine::Vector3::zero;
    int _cycles = 1;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::DoubleTapHintAction, "Hints.HintActions", "DoubleTapHintAction");
