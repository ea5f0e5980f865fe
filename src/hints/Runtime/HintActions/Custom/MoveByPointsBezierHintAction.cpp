/*
 * Repeats a fade-in, curved move and fade-out over one point list, with the duration worked out
 * once for all cycles.
 */
#include "hints/Runtime/HintActions/Custom/MoveByPointsBezierHintAction.h"

#include "hints/Runtime/HintActions/Custom/PathDuration.h"

namespace Hints::HintActions::Custom {

engine::Task<> MoveByPointsBezierHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    _view->SetInvisible();
    _view->transform()->SetPosition(FirstPoint(_points));
    // At 0.2 seconds per unit, a path of planar length 5 takes 1 second.
    const float duration = PathDuration(_points, _duration, _config->TweenAnimationTime());
    for (int i = 0; i < _cycles; ++i) {
        co_await _view->FadeInAsync(token);
        co_await _view->MoveByPointsAsync(duration, token, _easeType, engine::PathType::CatmullRom, _points);
        co_await _view->FadeOutAsync(token);
    }
}

}  // namespace Hints::HintActions::Custom
