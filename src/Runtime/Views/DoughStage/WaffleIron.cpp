/*
 * Takes the iron from its slide-in to the raising of WaffleCooked. AppearAsync has to come first,
 * because it picks the pictures that FillInWithDough steps through; with none picked, a pour does
 * nothing. The cooking task then depends on the two animation events bound in the constructor, the
 * second of which sets the flag that the task polls.
 */
#include "Runtime/Views/DoughStage/WaffleIron.h"

#include <functional>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Exceptions.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::DoughStage {

WaffleIron::WaffleIron() {
    RegisterAnimationEvent("OnWaffleIsCooked", [this] { OnWaffleIsCooked(); });
    RegisterAnimationEvent("OnWaffleIsComplete", [this] { OnWaffleIsComplete(); });
}

engine::Task<> WaffleIron::AppearAsync(Configs::DoughIngredient doughType, engine::CancellationToken token) {
    gameObject()->SetActive(true);
    _currentDoughType = doughType;
    _currentDough = Utils::WaffleDough::FirstOfType(_stagesWaffleDoughs, doughType).FillingStages;
    engine::Tweener move = engine::DOMoveX(transform(), _appearPosition, _duration);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

void WaffleIron::FillInWithDough() {
    if (_currentDough.empty() || IsFilled()) return;
    for (const auto& picture : _currentDough)
        if (picture) picture->SetActive(false);
    // _fillingStage is both the index of the picture to show and the number of pours so far. With
    // three pictures the pours show 0, 1 and 2; the third leaves the stage at 3, so IsFilled()
    // holds and the event is raised.
    _currentDough[static_cast<std::size_t>(_fillingStage)]->SetActive(true);
    ++_fillingStage;
    if (IsFilled()) WaffleMakerFilled.Invoke();
}

engine::Task<> WaffleIron::StartCookingWaffleAsync(engine::CancellationToken token) {
    engine::Ref<WaffleIron> self(this);
    co_await engine::Delay(_pause, token);
    if (!self) co_return;
    if (_animator) _animator->SetTrigger(Cooking);
    // A destroyed iron also ends this wait, and the check after it then returns without raising
    // the event.
    std::function<bool()> cooked = [self] { return !self || self->_waffleIsCooked; };
    co_await engine::WaitUntil(cooked, token);
    if (!self) co_return;
    WaffleCooked.Invoke();
}

void WaffleIron::OnWaffleIsCooked() {
    const auto index = static_cast<std::size_t>(_currentDoughType);
    if (index >= _cookedWaffles.size())
        throw engine::IndexOutOfRangeException();
    _cookedWaffles[index]->SetActive(true);
}

}  // namespace PizzaGame::Views::DoughStage
