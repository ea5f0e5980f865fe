/*
 * Holds the hand on a target frame by frame, using the shared IsMoving flag to end other follows
 * and to learn when to stop.
 */
#include "hints/Runtime/HintActions/FollowHintAction.h"

#include "engine/async/FrameWaits.h"
#include "engine/scene/GameObject.h"

namespace Hints::HintActions {

engine::Task<> FollowHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    _model->IsMoving = true;
    // The flag stays up across a frame so that other follow loops see it in their KeepsFollowing
    // check.
    co_await engine::NextFrame(token);
    // Lowered before the loop, or this action's own first check would end it.
    _model->IsMoving = false;
    while (KeepsFollowing()) {
        _view->transform()->SetPosition(_followTarget->position() + _positionOffset);
        // Waits on the action's own token, the one Dispose cancels.
        co_await engine::WaitForEndOfFrame(_tokenSource.Token());
    }
}

bool FollowHintAction::KeepsFollowing() const {
    if (_tokenSource.IsCancellationRequested() || _model->IsMoving) return false;
    // The view and the target can be destroyed between frames, so both are checked before each
    // use.
    if (!_view) return false;
    engine::Transform* target = _followTarget.get();
    return target && target->gameObject()->activeInHierarchy();
}

void FollowHintAction::Dispose() {
    // Makes a second call do nothing.
    if (_tokenSource.IsDisposed()) return;
    _tokenSource.Cancel();
    _tokenSource.Dispose();
}

}  // namespace Hints::HintActions
