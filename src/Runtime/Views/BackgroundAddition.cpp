/*
 * Hides both inherited views, shows the plate view and puts its transform into the inherited
 * _targetToMove, so each later move through MoveTargetAsync acts on the plate view.
 */
#include "Runtime/Views/BackgroundAddition.h"

namespace PizzaGame::Views {

void BackgroundAddition::EnableTopDownBackgroundWithPlate() {
    SetActive(_frontStageBackground, false);
    SetActive(_topDownStageBackground, false);
    SetActive(_topDownStageBackgroundWithPlate, true);
    _targetToMove = _topDownStageBackgroundWithPlate->transform();
}

engine::Task<> BackgroundAddition::MoveToPlateAsync(engine::CancellationToken token, float moveDuration) {
    return MoveTargetAsync(_moveToPlatePostion, moveDuration, token);
}

}  // namespace PizzaGame::Views
