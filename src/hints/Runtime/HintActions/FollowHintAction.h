#pragma once
// FollowHintAction: keeps the hand on a target (plus an offset) at every frame
// end until a move of the hand begins, the action is disposed, or the target is
// destroyed or deactivated. It first raises HintsModel::IsMoving for one frame,
// which ends any other follow that is running. Paired with a gesture in one step,
// it keeps the hand on a moving target until the gesture makes its first move.
#include <memory>

#include "engine/async/CancellationTokenSource.h"
#include "engine/di/EntryPoints.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Models/HintsModel.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::HintActions {

class FollowHintAction : public IHintAction, public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<engine::Ref<Views::HintView>, std::shared_ptr<Models::HintsModel>>;
    using Interfaces = engine::TypeList<IHintAction>;
    FollowHintAction(engine::Ref<Views::HintView> view, std::shared_ptr<Models::HintsModel> model)
        : _view(std::move(view)), _model(std::move(model)) {}

    FollowHintAction& SetFollowTarget(engine::Transform* target) {
        _followTarget = target;
        return *this;
    }
    FollowHintAction& SetFollowTarget(engine::Transform* target, const engine::Vector3& positionOffset) {
        _followTarget = target;
        _positionOffset = positionOffset;
        return *this;
    }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    // Cancels and releases the action's own source, which ends a running follow.
    void Dispose() override;

private:
    bool KeepsFollowing() const;

    engine::Ref<Views::HintView> _view;
    std::shared_ptr<Models::HintsModel> _model;
    engine::Ref<engine::Transform> _followTarget;
    engine::Vector3 _positionOffset = engine::Vector3::zero;
    engine::CancellationTokenSource _tokenSource;
};

}  // namespace Hints::HintActions

ENGINE_TYPE(Hints::HintActions::FollowHintAction, "Hints.HintActions", "FollowHintAction");
