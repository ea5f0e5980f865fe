/*
 * Plays a drag in which the hand also carries a shadow, attached after the drag-start clip and
 * taken off after the fade out.
 */
#include "hints/Runtime/HintActions/DragWithShadowHintAction.h"

namespace Hints::HintActions {

engine::Task<> DragWithShadowHintAction::ExecuteAsync(engine::CancellationToken token) {
    auto self = shared_from_this();
    // A drag cancelled midway leaves its copy on the hand; this clears it before the new one
    // starts.
    _view->RemoveShadow();
    _view->SetInvisible();
    for (int i = 0; i < _cycles; ++i) {
        _view->transform()->SetPosition(_from);
        co_await _view->FadeInAsync(token);
        co_await _view->PlayDragStartAnimationAsync(token);
        // Looked up again in each cycle, because the object may be destroyed while the awaits run.
        engine::GameObject& shadow = *_cachedShadowObject;  // a shadow never set or destroyed fails here
        if (!shadow.activeSelf()) shadow.SetActive(true);
        _view->SetShadow(&shadow);
        std::vector<engine::Vector3> end{_to};
        co_await _view->MoveByPointsAsync(_config->TweenAnimationTime(), token, engine::Ease::InOutSine,
                                          engine::PathType::Linear, end);
        co_await _view->PlayDragEndAnimationAsync(token);
        co_await _view->FadeOutAsync(token);
        // Without this, the next cycle would fade in with the old copy still attached.
        _view->RemoveShadow();
    }
}

}  // namespace Hints::HintActions
