#pragma once
// ShowHintAction: the transparent hand slides to a point over the shortest move
// and fades in. Without SetPosition the point is where the hand stood when the
// action was made.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class ShowHintAction : public IHintAction {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>>;
    explicit ShowHintAction(engine::Ref<Views::HintView> view)
        : _view(std::move(view)), _position(_view->transform()->position()) {}

    ShowHintAction& SetPosition(const engine::Vector3& position) {
        _position = position;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;

private:
    engine::Ref<Views::HintView> _view;
    engine::Vector3 _position;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::ShowHintAction, "Hints.HintActions", "ShowHintAction");
