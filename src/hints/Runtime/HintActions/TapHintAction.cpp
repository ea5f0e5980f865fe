/*
 * Repeats a tap at one point, then sends the hidden hand away.
 */
#include "hints/Runtime/HintActions/TapHintAction.h"

#include "engine/async/FrameWaits.h"

namespace Hints::HintActions {

engine::Task<> TapHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    _view->SetInvisible();
    // Placed once, before the loop, as no step of a cycle sets another position.
    _view->transform()->SetPosition(_position);
    for (int i = 0; i < _cyclesCount; ++i) {
        co_await _view->FadeInAsync(token);
        co_await _view->PlayTapAnimationAsync(token);
        co_await _view->FadeOutAsync(token);
        // Runs after the last cycle too: 2 cycles with a delay of 0.5 wait 1 second in all.
        co_await engine::Delay(_delay, token);
    }
    std::vector<engine::Vector3> origin{engine::Vector3::zero};
    co_await _view->MoveByPointsAsync(0.0f, token, engine::Ease::InOutSine, engine::PathType::Linear, origin);
}

}  // namespace Hints::HintActions
