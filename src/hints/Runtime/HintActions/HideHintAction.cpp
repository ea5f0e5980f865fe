/*
 * Takes the hand out of sight in two awaited steps.
 */
#include "hints/Runtime/HintActions/HideHintAction.h"

namespace Hints::HintActions {

engine::Task<> HideHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    // The fade must end first, or the jump off screen would be visible.
    co_await _view->FadeOutAsync(token);
    std::vector<engine::Vector3> park{_outOfScreenPosition};
    co_await _view->MoveByPointsAsync(0.0f, token, engine::Ease::InOutSine, engine::PathType::Linear, park);
}

}  // namespace Hints::HintActions
