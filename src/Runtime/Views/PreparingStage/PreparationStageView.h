#pragma once
// The root view of the preparation stage: the anchor points of the ingredients
// and their outlines, the bowl, the stirrer, and the exit animation (a bounce
// along x, then out of the screen).
#include <vector>

#include "Runtime/Views/PreparingStage/PreparingStageBowl.h"
#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"
#include "Runtime/Views/PreparingStage/PreparingStageShadow.h"
#include "Runtime/Views/PreparingStage/PreparingStageStirrer.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::PreparingStage {

class PreparationStageView : public engine::MonoBehaviour {
public:
    // Ingredient i gets anchor i's world x and y as its home and is placed at the
    // anchor's world position. More ingredients than anchors raise
    // ArgumentOutOfRangeException before anything moves.
    void SetIngredientsPositions(const std::vector<engine::Ref<PreparingStageIngredient>>& ingredients);
    // Outline i is placed at anchor i's world position (same rule on the count).
    void SetShadowsPositions(const std::vector<engine::Ref<PreparingStageShadow>>& shadows);
    void SetActive(bool state);
    // Moves the view to world x _bounceXPostion over _bounceDuration, then to
    // _hideXPosition over _moveOutDuration (default ease); cancelling kills the move.
    engine::Task<> HideStageAsync(engine::CancellationToken token);

    // Template data.
    std::vector<engine::Ref<engine::Transform>> _shadowsPositionPoints;
    std::vector<engine::Ref<engine::Transform>> _ingredientsPositionPoints;
    float _bounceDuration = 0.3f;
    float _hideXPosition = -50.0f;
    float _bounceXPostion = 2.0f;
    float _moveOutDuration = 0.8f;
    engine::Ref<PreparingStageStirrer> PreparingStageStirrerView;
    engine::Ref<PreparingStageBowl> BowlView;
};

}  // namespace PizzaGame::Views::PreparingStage

ENGINE_TYPE(PizzaGame::Views::PreparingStage::PreparationStageView, "PizzaGame.Views.PreparingStage",
            "PreparationStageView");
