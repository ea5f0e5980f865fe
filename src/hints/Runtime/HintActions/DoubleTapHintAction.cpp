/*
 * Plays a two-point tap as a chain of awaited view operations, each starting only after the one
 * before it has ended.
 */
#include "hints/Runtime/HintActions/DoubleTapHintAction.h"

namespace Hints::HintActions {

engine::Task<> DoubleTapHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    _view->SetInvisible();
    for (int i = 0; i < _cycles; ++i) {
        // The previous cycle left the hand at _to, so each cycle puts it back while it is
        // transparent.
        _view->transform()->SetPosition(_from);
        co_await _view->FadeInAsync(token);
        co_await _view->PlayTapAnimationAsync(token);
        co_await _view->FadeOutAsync(token);
        std::vector<engine::Vector3> second{_to};
        // The hand has faded out by now, so this move between the taps is not seen.
        co_await _view->MoveByPointsAsync(0.0f, token, engine::Ease::InOutSine, engine::PathType::Linear, second);
        co_await _view->FadeInAsync(token);
        co_await _view->PlayTapAnimationAsync(token);
        co_await _view->FadeOutAsync(token);
    }
}

}  // namespace Hints::HintActions
