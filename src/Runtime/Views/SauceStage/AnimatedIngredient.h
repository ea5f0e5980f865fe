#pragma once
// A sauce ingredient that lands with an animation: it fires its trigger, waits
// the clip's length, sinks to the world height _moveOffset (an absolute y, not an
// offset) and deactivates itself.
#include <string>

#include "Runtime/Views/SauceStage/BaseIngredient.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::SauceStage {

class AnimatedIngredient : public BaseIngredient {
public:
    // A cancelled wait for the clip ends the wait quietly and the landing goes on;
    // the sinking move is cut short by the token.
    engine::Task<> SetIngredientAsync(engine::CancellationToken token) override;

    // Template data.
    float _moveOffset = 0.0f;
    engine::AnimationClipRef _animationToPlay;
    std::string _triggerToShowAnimation;
    float _moveDuration = 0.0f;
    engine::Ref<engine::Animator> _ingredientAnimator;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::AnimatedIngredient, "PizzaGame.Views.SauceStage", "AnimatedIngredient");
