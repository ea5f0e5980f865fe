/*
 * Plays a drag as a chain of awaited view operations, repeated for the set number of cycles.
 */
#include "hints/Runtime/HintActions/DragHintAction.h"

namespace Hints::HintActions {

engine::Task<> DragHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    _view->SetInvisible();
    for (int i = 0; i < _cycles; ++i) {
        // Must come before the fade in: the hand is still transparent, so the jump back from _to
        // is not seen.
        _view->transform()->SetPosition(_from);
        co_await _view->FadeInAsync(token);
        co_await _view->PlayDragStartAnimationAsync(token);
        // The path needs only the end, as the hand already stands at _from.
        std::vector<engine::Vector3> end{_to};
        co_await _view->MoveByPointsAsync(_config->TweenAnimationTime(), token, _easeType, engine::PathType::Linear,
                                          end);
        co_await _view->PlayDragEndAnimationAsync(token);
        co_await _view->FadeOutAsync(token);
    }
}

}  // namespace Hints::HintActions
