/*
 * AppearAsync picks the flavour's picture list and TryGetSauce walks _currentStage through it.
 * Before AppearAsync has run the list is empty, so TryGetSauce returns false.
 */
#include "Runtime/Views/DoughStage/DoughPlate.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::DoughStage {

engine::Task<> DoughPlate::AppearAsync(Configs::DoughIngredient doughType, engine::CancellationToken token) {
    _bowlOfDough->SetActive(true);
    _currentDough = Utils::WaffleDough::FirstOfType(_stagesWaffleDoughs, doughType).FillingStages;
    if (_currentStage < StagesCount()) _currentDough[static_cast<std::size_t>(_currentStage)]->SetActive(true);
    engine::Tweener move = engine::DOMoveX(_bowlOfDough->transform(), _appearPosition, _duration);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

bool DoughPlate::TryGetSauce() {
    if (_currentStage >= StagesCount()) return false;
    // With three pictures, the third call hides picture 2 and leaves the index at 3, so the fourth
    // call returns false.
    _currentDough[static_cast<std::size_t>(_currentStage)]->SetActive(false);
    ++_currentStage;
    if (_currentStage < StagesCount()) _currentDough[static_cast<std::size_t>(_currentStage)]->SetActive(true);
    return true;
}

}  // namespace PizzaGame::Views::DoughStage
