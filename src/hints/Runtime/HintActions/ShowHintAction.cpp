/*
 * Brings the hand into view at a stored point.
 */
#include "hints/Runtime/HintActions/ShowHintAction.h"

namespace Hints::HintActions {

engine::Task<> ShowHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    // Hidden first, so that neither the old place nor the slide to the new one is seen.
    _view->SetInvisible();
    std::vector<engine::Vector3> end{_position};
    co_await _view->MoveByPointsAsync(0.0f, token, engine::Ease::InOutSine, engine::PathType::Linear, end);
    co_await _view->FadeInAsync(token);
}

}  // namespace Hints::HintActions
