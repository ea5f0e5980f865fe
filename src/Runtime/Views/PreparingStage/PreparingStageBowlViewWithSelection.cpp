/*
 * Switches the bowl to one flavour by filling the base class's fields, so the inherited methods
 * work on it without knowing the flavour. It hides nothing itself.
 */
#include "Runtime/Views/PreparingStage/PreparingStageBowlViewWithSelection.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace PizzaGame::Views::PreparingStage {

void PreparingStageBowlViewWithSelection::SetSelectedIngredients(Configs::DoughIngredient type) {
    const auto index = static_cast<std::size_t>(type);
    // Both lists must reach the index: with 3 roots but 2 sets, flavour 2 throws.
    if (static_cast<int>(type) < 0 || index >= _ingredientsRoots.size() || index >= _ingredientSets.size())
        throw engine::ArgumentOutOfRangeException("no bowl pictures for flavour " +
                                                  std::to_string(static_cast<int>(type)));
    _ingredientsRoot = _ingredientsRoots[index];
    _ingredients = _ingredientSets[index].Ingredients;
    _mixStages = _ingredientSets[index].MixStages;
}

}  // namespace PizzaGame::Views::PreparingStage
