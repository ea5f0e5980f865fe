/*
 * Steps the pizza through its sauce pictures and lays the cheese over them. A counter drives the
 * sauce and decides when PizzaFilled is raised; the cheese keeps no count and follows the index it
 * is given. SetFinalStateImmediately changes pictures only, leaving the counter alone and raising
 * nothing.
 */
#include "Runtime/Views/SauceStage/SauceStagePizza.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace PizzaGame::Views::SauceStage {
namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool state) {
    for (const auto& object : objects)
        if (object) object->SetActive(state);
}

}  // namespace

void SauceStagePizza::FillInWithSauce() {
    if (IsFilled()) return;
    SetAll(_sauceFillStages, false);
    if (const auto& picture = _sauceFillStages[static_cast<std::size_t>(_sauceStage)]) picture->SetActive(true);
    // Counted before the event, so a listener asking IsFilled already gets true. With 3 pictures
    // the third call raises it.
    ++_sauceStage;
    if (IsFilled()) PizzaFilled.Invoke();
}

void SauceStagePizza::ShowCheeseState(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _cheeseStages.size())
        throw engine::ArgumentOutOfRangeException("index " + std::to_string(index) + " of " +
                                                  std::to_string(_cheeseStages.size()) + " cheese layers");
    if (const auto& layer = _cheeseStages[static_cast<std::size_t>(index)]) layer->SetActive(true);
}

void SauceStagePizza::SetFinalStateImmediately() {
    SetAll(_sauceFillStages, false);
    SetAll(_cheeseStages, false);
    SetAll(_cheeseStages, true);
    if (!_sauceFillStages.empty() && _sauceFillStages.back()) _sauceFillStages.back()->SetActive(true);
}

}  // namespace PizzaGame::Views::SauceStage
