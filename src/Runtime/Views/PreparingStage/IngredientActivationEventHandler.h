#pragma once
// Sits on the animated part of an ingredient and receives the landing clip's
// "ActivateIngredient" event: the moment the ingredient shows up in the bowl. The
// ingredient hands it the action to run (PreparingStageIngredient::PlayAnimationAsync).
#include <functional>

#include "engine/core/TypeRegistry.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/scene/Component.h"

namespace PizzaGame::Views::PreparingStage {

class IngredientActivationEventHandler : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    // The animation event's function name.
    static constexpr const char* ActivateIngredientEvent = "ActivateIngredient";

    IngredientActivationEventHandler();

    // Remembers the action, replacing the one set before.
    void SetAction(std::function<void()> action) { _actionToActivate = std::move(action); }
    // Runs the remembered action, if any (the animation event calls it).
    void ActivateIngredient();

private:
    std::function<void()> _actionToActivate;
};

}  // namespace PizzaGame::Views::PreparingStage

ENGINE_TYPE(PizzaGame::Views::PreparingStage::IngredientActivationEventHandler, "PizzaGame.Views.PreparingStage",
            "IngredientActivationEventHandler");
