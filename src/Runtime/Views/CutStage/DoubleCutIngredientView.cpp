/*
 * Runs the shared cut sequence, then either enables the next line or replaces the inherited
 * picture and line lists with those of the second series. Since the base methods read these same
 * lists and _stageIndex, they serve the second series unchanged.
 */
#include "Runtime/Views/CutStage/DoubleCutIngredientView.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::CutStage {

engine::Task<> DoubleCutIngredientView::PlayCutAnimationAsync(float delayBeforeCut, engine::CancellationToken token) {
    engine::Ref<DoubleCutIngredientView> self(this);
    co_await PlayCutSequenceAsync(delayBeforeCut, token);
    if (!self) co_return;
    ++_stageIndex;
    // With _turningStage 3, the first two cuts make the index 1 and 2 and enable the next line;
    // the third makes it 3 and goes on to the swap. Once _secondSlicingSteps is set, the swap is
    // not reached again.
    if (_secondSlicingSteps || _stageIndex < _turningStage) {
        SetLineActive(_stageIndex, true);
        co_return;
    }
    _leftSideCutStages = _leftSideCutSecondStages;
    _rightSideCutStages = _rightSideCutSecondStages;
    _cutColliders = _cutSecondColliders;
    // Reset before the next await, so Update cannot take the end of the first series for the end
    // of all cutting.
    _stageIndex = 0;
    _secondSlicingSteps = true;
    if (_partsFirstStage) _partsFirstStage->SetActive(false);
    if (_partsSecondStage) _partsSecondStage->SetActive(true);
    HalfSliced.Invoke();
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(
        engine::DORotate(transform(), _turnVector, _turningDuration, engine::RotateMode::Fast), token);
    if (self) SetLineActive(0, true);
}

void DoubleCutIngredientView::SetActiveState(int index) {
    if (_partsSecondStage && _partsSecondStage->activeSelf()) _partsSecondStage->SetActive(false);
    IngredientCutView::SetActiveState(index);
}

}  // namespace PizzaGame::Views::CutStage
