/*
 * Lets a hint request through only when the flags and the drag count allow it, then raises events.
 * Raising ShowHint does not set _isActive; that waits for SetHintActiveState.
 */
#include "Runtime/HInt/HintModel.h"

#include "engine/core/Debug.h"

namespace PizzaGame::HInt {

void HintModel::OnTimerComplete() {
    if (_isActive || _isTutorialHintShown || _draggingObjectCount != 0 || !_canShowHint) return;
    _isInactiveHintShown = true;
    ShowHint.Invoke();
    ShowInactiveHint.Invoke();
}

void HintModel::WrongAction() {
    if (_isTutorialHintShown) return;
    // Stands before the gate below, so an inactivity hint goes away even during a drag, when the
    // action is not counted.
    if (_isInactiveHintShown) {
        _isInactiveHintShown = false;
        HideHint.Invoke();
    }
    if (_isActive || !_canShowHint || _draggingObjectCount != 0) return;
    ++_currentWrongActionCount;
    if (_currentWrongActionCount < WrongActionToShowHint) return;
    _currentWrongActionCount = 0;
    ShowHint.Invoke();
    ShowWrongActionHint.Invoke();
}

void HintModel::RightAction() {
    _currentWrongActionCount = 0;
    _isTutorialHintShown = false;
    HideHint.Invoke();
}

void HintModel::EnableHint() {
    _canShowHint = true;
    _isActive = false;
}

// Keeps the wrong-action count: after four wrong actions, a disable and an enable, one more shows
// the hint.
void HintModel::DisableHint() {
    _canShowHint = false;
    _isActive = false;
    HideHint.Invoke();
}

void HintModel::IncreaseDraggingObjectCount() { ++_draggingObjectCount; }

void HintModel::DecreaseDraggingObjectCount() {
    if (_draggingObjectCount == 0) {
        engine::Debug::LogWarning("Error with receive event of end drag in some object");
        return;
    }
    --_draggingObjectCount;
}

void HintModel::SetHintActiveState(bool isActive) {
    _isActive = isActive;
    if (!isActive) _isInactiveHintShown = false;
}

}  // namespace PizzaGame::HInt
