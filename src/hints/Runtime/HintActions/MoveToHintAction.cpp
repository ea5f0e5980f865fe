/*
 * Sends the hand from where it stands to one point.
 */
#include "hints/Runtime/HintActions/MoveToHintAction.h"

namespace Hints::HintActions {

engine::Task<> MoveToHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    // The view takes a list of points, so the single target becomes a one-element path.
    std::vector<engine::Vector3> end{_position};
    co_await _view->MoveByPointsAsync(_config->TweenAnimationTime(), token, _easeType, engine::PathType::Linear, end);
}

}  // namespace Hints::HintActions
