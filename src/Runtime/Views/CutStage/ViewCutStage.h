#pragma once
// The cutting board: the root of the cutting stage's scene views. It holds the
// drop zone where an ingredient is laid for cutting and the knife; the
// ingredients and the basil branch are made under it, so they move with it.
//
// Moves (world space, cancelled by the caller's token):
//  - appear: x to 0 over 0.6 s (always 0.6 s, whatever _duration says);
//  - disappear: y up to _bounceXPostion over _bounceDuration, then down to
//    _hideXPosition over _moveOutDuration (the two fields are y values);
//  - basil phase: x to _basilBoardXPosition over _duration.
#include "Runtime/Views/CutStage/Knife.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::CutStage {

class ViewCutStage : public engine::MonoBehaviour {
public:
    static constexpr float AppearDuration = 0.6f;

    engine::Task<> PlayAppearAnimationAsync(engine::CancellationToken token);
    engine::Task<> PlayDisappearAnimationAsync(engine::CancellationToken token);
    engine::Task<> PlayMovingBoardToLeft(engine::CancellationToken token);
    void SetActive(bool state);

    // Template data.
    engine::Ref<engine::Collider2D> CuttingBoardDragZone;  // where a dropped ingredient goes
    engine::Ref<Knife> KnifeView;
    float _bounceXPostion = 2.0f;
    float _basilBoardXPosition = -3.0f;
    float _duration = 0.6f;
    float _bounceDuration = 0.3f;
    float _moveOutDuration = 0.7f;
    float _hideXPosition = -50.0f;
};

}  // namespace PizzaGame::Views::CutStage

ENGINE_TYPE(PizzaGame::Views::CutStage::ViewCutStage, "PizzaGame.Views.CutStage", "ViewCutStage");
