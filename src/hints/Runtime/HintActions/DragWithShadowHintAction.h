#pragma once
// DragWithShadowHintAction: a drag during which the hand carries a copy of a
// shadow object. The given shadow object is activated when it is inactive; the
// copy is removed at the end of each cycle (not when the drag is cancelled).
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class DragWithShadowHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<std::shared_ptr<Config::HintsConfig>, engine::Ref<Views::HintView>>;
    DragWithShadowHintAction(std::shared_ptr<Config::HintsConfig> config, engine::Ref<Views::HintView> view)
        : _config(std::move(config)), _view(std::move(view)) {}

    // The object whose copy the hand carries; it must come from a template.
    DragWithShadowHintAction& SetShadow(engine::GameObject* shadowObject) {
        _cachedShadowObject = shadowObject;
        return *this;
    }
    DragWithShadowHintAction& SetDragPositions(const engine::Vector3& from, const engine::Vector3& to) {
        _from = from;
        _to = to;
        return *this;
    }
    DragWithShadowHintAction& SetCycles(int count) {
        _cycles = count;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    std::shared_ptr<Config::HintsConfig> _config;
    engine::Ref<Views::HintView> _view;
    engine::Ref<engine::GameObject> _cachedShadowObject;
    engine::Vector3 _from = engine::Vector3::zero;
    engine::Vector3 _to = engine::Vector3::zero;
    int _cycles = 1;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::DragWithShadowHintAction, "Hints.HintActions", "DragWithShadowHintAction");
