/*
 * Plays a drag leg by leg, awaiting each view animation before the next starts.
 */
#include "hints/Runtime/HintActions/Custom/FruitPictographHintAction.h"

namespace Hints::HintActions::Custom {

engine::Task<> FruitPictographHintAction::ExecuteAsync(engine::CancellationToken token) {
    // Keeps the action alive while the coroutine is suspended.
    auto self = shared_from_this();
    _view->SetInvisible();
    for (int i = 0; i < _cycles; ++i) {
        // The last leg left the hand elsewhere, so each cycle returns it to the start before
        // fading in.
        _view->transform()->SetPosition(_from);
        co_await _view->FadeInAsync(token);
        co_await _view->PlayDragStartAnimationAsync(token);
        for (std::size_t leg = 0; leg < _moveToPositions.size(); ++leg) {
            std::vector<engine::Vector3> end{_moveToPositions[leg]};
            // AddDragPosition fills all three lists together, so one index fits them all.
            co_await _view->MoveByPointsAsync(_movetoDurations[leg], token, engine::Ease::InOutSine,
                                              engine::PathType::Linear, end);
            if (_onCompleteActions[leg]) _onCompleteActions[leg]();
        }
        co_await _view->PlayDragEndAnimationAsync(token);
        co_await _view->FadeOutAsync(token);
    }
}

}  // namespace Hints::HintActions::Custom
