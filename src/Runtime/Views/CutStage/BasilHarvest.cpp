/*
 * Brings the plate and the branch on screen and switches the leaf pictures and the shadow. Both
 * entrances activate their object before starting the tween, so the slide is visible, and hand the
 * tween's task to the caller. A template without the plate, branch, animator or shadow is
 * accepted: the entrances return a finished task and the other calls do nothing.
 */
#include "Runtime/Views/CutStage/BasilHarvest.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Debug.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::CutStage {

using Utils::TweenExtensions::AwaitForCompleteWithKilling;

engine::Task<> BasilHarvest::PlayPlateAnimationAsync(engine::CancellationToken token) {
    if (!_basilPlate) return engine::Task<>::CompletedTask();
    _basilPlate->SetActive(true);
    return AwaitForCompleteWithKilling(engine::DOMoveX(_basilPlate->transform(), _plateXPosition, _duration), token);
}

engine::Task<> BasilHarvest::PlayBasilBranchAppearanceAnimationAsync(engine::Vector3 position,
                                                                     engine::CancellationToken token) {
    if (!BasilBranch) return engine::Task<>::CompletedTask();
    BasilBranch->SetActive(true);
    // Only x is shifted: a zone at x 3 puts the branch at x 2.5, with y and z taken over as given.
    const engine::Vector3 to(position.x - BranchLeftOfZone, position.y, position.z);
    return AwaitForCompleteWithKilling(engine::DOMove(BasilBranch->transform(), to, BranchMoveDuration), token);
}

void BasilHarvest::ShowBranchAnimation() {
    if (_animator) _animator->SetTrigger(PlayTrigger);
}

void BasilHarvest::ShowLeafOnPlate(int number) {
    // Number 1 is index 0. With four pictures, 4 shows the last one and 5 is refused, as is a slot
    // whose reference is empty.
    const int slot = number - 1;
    if (slot < 0 || slot >= static_cast<int>(_leavesOnPlate.size()) || !_leavesOnPlate[static_cast<std::size_t>(slot)]) {
        engine::Debug::LogErrorFormat("The basil plate has no slot {0} (it has {1})", number, _leavesOnPlate.size());
        return;
    }
    _leavesOnPlate[static_cast<std::size_t>(slot)]->SetActive(true);
}

void BasilHarvest::ChangeVisibilityOfLeafShadow(bool state) {
    if (_leafShadow) _leafShadow->SetActive(state);
}

}  // namespace PizzaGame::Views::CutStage
