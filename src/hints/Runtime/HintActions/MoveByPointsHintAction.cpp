/*
 * Plays one pass along a stored path, between a fade in and a fade out.
 */
#include "hints/Runtime/HintActions/MoveByPointsHintAction.h"

#include "hints/Runtime/HintActions/Custom/PathDuration.h"

namespace Hints::HintActions {

engine::Task<> MoveByPointsHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    _view->SetInvisible();
    // Throws for an empty list before anything is awaited, so the move never gets an empty path.
    _view->transform()->SetPosition(FirstPoint(_points));
    co_await _view->FadeInAsync(token);
    // The list still includes the first point, where the hand already stands.
    co_await _view->MoveByPointsAsync(_config->TweenAnimationTime(), token, _easeType, engine::PathType::Linear,
                                      _points);
    co_await _view->FadeOutAsync(token);
}

}  // namespace Hints::HintActions
