/*
 * Switches the dough's pictures by their active flags and keeps the border collider in step with
 * them. No index is stored: ShownRollStage reads the flags back.
 */
#include "Runtime/Views/DoughStage/PizzaShapeView.h"

#include <string>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Exceptions.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::DoughStage {

engine::Task<> PizzaShapeView::PlayAppearAnimationAsync(engine::CancellationToken) {
    // Only the first picture is switched on here; the other pictures and the collider's size stay
    // as they were until ShowRollStageByIndex runs.
    if (!_rollStages.empty() && _rollStages.front()) _rollStages.front()->SetActive(true);
    return engine::Task<>::CompletedTask();
}

void PizzaShapeView::ShowRollStageByIndex(int index) {
    // Both lists are checked before anything changes. With five pictures and four sizes, index 4
    // throws although its picture exists.
    if (index < 0 || index >= RollStagesCount() || index >= static_cast<int>(_borderSizes.size()))
        throw engine::ArgumentOutOfRangeException("roll picture " + std::to_string(index) + " of " +
                                                  std::to_string(_rollStages.size()) + " pictures and " +
                                                  std::to_string(_borderSizes.size()) + " border sizes");
    for (const auto& stage : _rollStages)
        if (stage) stage->SetActive(false);
    _rollStages[static_cast<std::size_t>(index)]->SetActive(true);
    BordersCollider->size = _borderSizes[static_cast<std::size_t>(index)];
}

int PizzaShapeView::ShownRollStage() const {
    // If several pictures are active, the lowest index wins.
    for (std::size_t i = 0; i < _rollStages.size(); ++i)
        if (_rollStages[i] && _rollStages[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

engine::Task<> PizzaShapeView::HideSync(engine::CancellationToken token) {
    // With the default values x goes to -2 in 0.3 s, then to 25 in 0.8 s, so the dough leaves on
    // the side opposite to its bounce.
    engine::Sequence sequence = engine::DOTween::Sequence()
                                    .Append(engine::DOMoveX(transform(), _bounceXPostion, _bounceDuration))
                                    .Append(engine::DOMoveX(transform(), _hideXPosition, _moveOutDuration));
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(sequence, token);
}

}  // namespace PizzaGame::Views::DoughStage
