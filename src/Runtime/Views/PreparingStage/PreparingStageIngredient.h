#pragma once
// A draggable ingredient of the preparation stage, with an identifier, a landing
// (pouring) animation and an optional return offset. The same class serves for
// the pictures of the ingredients inside the bowl, which are only shown and hidden.
//
// The item's collider is the one DraggableItemView finds on the item itself
// (SetActiveCollider switches it). The landing clip raises "ActivateIngredient" on
// the animated part's IngredientActivationEventHandler during the animation; that
// is the moment the stage's action (the bowl picture) runs.
#include <functional>
#include <string>

#include "Runtime/Utils/DraggableItemView.h"
#include "Runtime/Views/PreparingStage/IngredientActivationEventHandler.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::PreparingStage {

class PreparingStageIngredient : public Utils::DraggableItemView {
public:
    static constexpr int PlayTrigger = engine::Animator::StringToHash("Play");
    static constexpr int HideTrigger = engine::Animator::StringToHash("Hide");

    // Activates or deactivates the item's object; then, when there is a disabling
    // animator, sets its "Hide" trigger (for either state).
    void SetActive(bool state);
    // Hands `ingredientActivateAction` to the activation handler, fires "Play",
    // waits as long as the landing clip lasts (cancellable) and then deactivates
    // the item's object. Ends quietly when the item is destroyed meanwhile.
    engine::Task<> PlayAnimationAsync(engine::CancellationToken token, std::function<void()> ingredientActivateAction);

    // Template data.
    std::string Id;  // equals the Id of its outline and of its picture in the bowl
    // When above 0, a missed drop returns the item through a point this far above its home.
    float InitPositionYOffset = 0.0f;
    engine::Ref<engine::Animator> _animator;         // plays the landing animation
    engine::Ref<engine::Animator> _disablingObject;  // optional: gets "Hide" on every SetActive
    engine::AnimationClipRef _playClip;              // its length is the landing wait
    engine::Ref<IngredientActivationEventHandler> _ingredientActivateEventHandler;
};

}  // namespace PizzaGame::Views::PreparingStage

ENGINE_TYPE(PizzaGame::Views::PreparingStage::PreparingStageIngredient, "PizzaGame.Views.PreparingStage",
            "PreparingStageIngredient");
