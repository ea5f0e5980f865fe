/*
 * Places ingredients and outlines on their anchor points by list index and slides the whole view
 * out along x. Both placing methods go through CheckAnchors before their loops, which is what
 * makes the unchecked anchor indexing there valid. Anchors left over stay unused, and an empty
 * list does nothing.
 */
#include "Runtime/Views/PreparingStage/PreparationStageView.h"

#include <string>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::PreparingStage {
namespace {

// Equal counts pass: 3 ingredients fit 3 anchors, while a fourth throws with the text "4
// ingredients for 3 anchor points".
void CheckAnchors(std::size_t items, std::size_t anchors, const char* what) {
    if (items > anchors)
        throw engine::ArgumentOutOfRangeException(std::to_string(items) + " " + what + " for " +
                                                  std::to_string(anchors) + " anchor points");
}

}  // namespace

void PreparationStageView::SetIngredientsPositions(
    const std::vector<engine::Ref<PreparingStageIngredient>>& ingredients) {
    CheckAnchors(ingredients.size(), _ingredientsPositionPoints.size(), "ingredients");
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        engine::Vector3 anchor = _ingredientsPositionPoints[i]->position();
        // The home takes no depth; the anchor's z reaches the item only through SetPosition.
        ingredients[i]->SetInitPosition(anchor.x, anchor.y);
        ingredients[i]->SetPosition(anchor.x, anchor.y, anchor.z);
    }
}

void PreparationStageView::SetShadowsPositions(const std::vector<engine::Ref<PreparingStageShadow>>& shadows) {
    CheckAnchors(shadows.size(), _shadowsPositionPoints.size(), "outlines");
    for (std::size_t i = 0; i < shadows.size(); ++i)
        shadows[i]->transform()->SetPosition(_shadowsPositionPoints[i]->position());
}

void PreparationStageView::SetActive(bool state) { gameObject()->SetActive(state); }

engine::Task<> PreparationStageView::HideStageAsync(engine::CancellationToken token) {
    // Appended tweens run one after the other: with the default values the view reaches x 2 after
    // 0.3 s and x -50 after 1.1 s.
    engine::Sequence sequence = engine::DOTween::Sequence()
                                    .Append(engine::DOMoveX(transform(), _bounceXPostion, _bounceDuration))
                                    .Append(engine::DOMoveX(transform(), _hideXPosition, _moveOutDuration));
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(sequence, token);
}

}  // namespace PizzaGame::Views::PreparingStage
