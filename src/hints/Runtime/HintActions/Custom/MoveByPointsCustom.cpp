/*
 * Repeats a straight-segment drag over one point list, framed by the start and end clips, each
 * step awaited in turn.
 */
#include "hints/Runtime/HintActions/Custom/MoveByPointsCustom.h"

#include "hints/Runtime/HintActions/Custom/PathDuration.h"

namespace Hints::HintActions {

engine::Task<> MoveByPointsCustom::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    // Hidden before it is placed, so the hand is not seen jumping to the first point.
    _view->SetInvisible();
    const float duration = PathDuration(_points, _duration, _config->TweenAnimationTime());
    _view->transform()->SetPosition(FirstPoint(_points));
    for (int i = 0; i < _cycles; ++i) {
        co_await _view->FadeInAsync(token);
        co_await _view->PlayDragStartAnimationAsync(token);
        co_await _view->MoveByPointsAsync(duration, token, _easeType, engine::PathType::Linear, _points);
        co_await _view->PlayDragEndAnimationAsync(token);
        co_await _view->FadeOutAsync(token);
    }
}

}  // namespace Hints::HintActions
