/*
 * Shows ingredient pictures by Id, adding to those already visible, and dough pictures by index,
 * one at a time. The objects' own active flags are the only record of what is shown, and
 * ShownMixStage reads them back.
 */
#include "Runtime/Views/PreparingStage/PreparingStageBowl.h"

#include "engine/core/Exceptions.h"

namespace PizzaGame::Views::PreparingStage {

void PreparingStageBowl::SetActiveIngredient(const std::string& id) {
    PreparingStageIngredient* picture = nullptr;
    for (const auto& candidate : _ingredients) {
        if (candidate && candidate->Id == id) {
            picture = candidate.get();
            break;
        }
    }
    if (!picture) throw engine::NoMatchingElement();
    if (!_ingredientsRoot->activeSelf()) _ingredientsRoot->SetActive(true);
    picture->SetActive(true);
}

void PreparingStageBowl::ShowMixStageByIndex(int index) {
    // With 4 pictures, 0 to 3 pass; with none, every index throws.
    if (index < 0 || index >= MixStagesCount())
        throw engine::ArgumentOutOfRangeException("index " + std::to_string(index) + " of " +
                                                  std::to_string(MixStagesCount()) + " dough pictures");
    for (const auto& stage : _mixStages) stage->SetActive(false);
    _mixStages[static_cast<std::size_t>(index)]->SetActive(true);
}

int PreparingStageBowl::ShownMixStage() const {
    // The scan does not stop at a hit: with pictures 0 and 2 both active it returns 2.
    int shown = -1;
    for (std::size_t i = 0; i < _mixStages.size(); ++i)
        if (_mixStages[i] && _mixStages[i]->activeSelf()) shown = static_cast<int>(i);
    return shown;
}

}  // namespace PizzaGame::Views::PreparingStage
