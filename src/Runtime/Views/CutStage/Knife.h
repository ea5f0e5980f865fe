#pragma once
// The knife of the cutting board. At rest it shows its side picture; held or
// cutting, its top picture (the stage switches them). Its blade collider
// (CutCollider) is what touches an ingredient's cut line.
//
// When it starts it measures its cut stroke (the clip "Knife_Top_Action" of its
// animator) and lists every collider of itself and of its children whose
// objects are active then, enabled or not; SetActiveAllColliders switches them all. A cut (PlayCutAnimationAsync) plays that state, moves the knife to the
// point over _moveDuration and then waits the clip's length, so the stroke lasts
// _moveDuration plus the clip; DelayBeforeCut is when the blade is half way down.
// Without the clip or the state, an error is logged once at start and the stroke
// is the move alone.
#include <vector>

#include "Runtime/Utils/DraggableItemView.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::CutStage {

class Knife : public Utils::DraggableItemView {
public:
    static constexpr const char* CutStateName = "Knife_Top_Action";
    static constexpr float HideDuration = 1.0f;

    void Start() override;

    engine::Task<> PlayCutAnimationAsync(engine::Vector2 point, engine::CancellationToken token);
    // Moves y to _hideYPosition over 1 s.
    engine::Task<> PlayHidingAnimationAsync(engine::CancellationToken token);
    void EnableSideView();
    void EnableTopView();
    void SetActiveAllColliders(bool state);

    const engine::Ref<engine::Collider2D>& CutCollider() const { return _cutCollider; }
    float DelayBeforeCut() const { return _cutAnimationDuration * 0.5f + _moveDuration; }
    float CutAnimationDuration() const { return _cutAnimationDuration; }
    bool TopViewShown() const { return _topView && _topView->activeSelf(); }

    // Template data.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _topView;
    engine::Ref<engine::GameObject> _sideView;
    engine::Ref<engine::Collider2D> _cutCollider;
    float _hideYPosition = -20.0f;
    float _moveDuration = 0.2f;

private:
    float _cutAnimationDuration = 0.0f;
    bool _hasCutState = false;
    std::vector<engine::Ref<engine::Collider2D>> _allColliders;
};

}  // namespace PizzaGame::Views::CutStage

ENGINE_TYPE(PizzaGame::Views::CutStage::Knife, "PizzaGame.Views.CutStage", "Knife");
