#pragma once
// HintModel: the game's hint state. It decides whether a hint may show (hints
// allowed, no request under way, nothing dragged, no tutorial) and raises the
// events that ProxyPizzaHintService turns into shows and hides.
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::HInt {

class HintModel {
public:
    engine::Event<> ShowHint;
    engine::Event<> HideHint;
    engine::Event<> ShowWrongActionHint;
    engine::Event<> ShowInactiveHint;

    // Wrong actions in a row that raise a hint.
    static constexpr int WrongActionToShowHint = 5;

    // The inactivity delay ran out: shows a hint (ShowHint, then ShowInactiveHint)
    // when hints are allowed and nothing stands in the way.
    void OnTimerComplete();
    // Hides an inactivity hint on screen; the fifth counted wrong action shows a hint.
    void WrongAction();
    // Resets the wrong-action count and the tutorial flag, then hides the hint.
    void RightAction();
    void EnableHint();
    // Forbids hints and hides the hand.
    void DisableHint();
    void IncreaseDraggingObjectCount();
    // At 0 only warns: a drag end arrived without its start.
    void DecreaseDraggingObjectCount();
    // Marks a hint request as under way (true) or over (false, which also clears
    // the inactivity-hint flag).
    void SetHintActiveState(bool isActive);
    void SetTutorialState(bool isShown) { _isTutorialHintShown = isShown; }

    bool IsTutorialShown() const { return _isTutorialHintShown; }
    bool CanShowHint() const { return _canShowHint; }
    bool IsActive() const { return _isActive; }
    bool IsInactiveHintShown() const { return _isInactiveHintShown; }
    int DraggingObjectCount() const { return _draggingObjectCount; }
    int CurrentWrongActionCount() const { return _currentWrongActionCount; }

private:
    bool _isTutorialHintShown = false;
    int _currentWrongActionCount = 0;
    int _draggingObjectCount = 0;
    bool _canShowHint = false;
    bool _isActive = false;
    bool _isInactiveHintShown = false;
};

}  // namespace PizzaGame::HInt

ENGINE_TYPE(PizzaGame::HInt::HintModel, "PizzaGame.HInt", "HintModel");
