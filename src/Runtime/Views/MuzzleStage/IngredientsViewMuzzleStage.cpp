/*
 * Places face parts and shadows on the tray's points and switches on the picture that matches an
 * id. Placement and homes are delegated to PointsById, with separate point lists for parts and
 * shadows. The lookups here scan in list order and skip unset references, so an incomplete entry
 * counts as absent.
 */
#include "Runtime/Views/MuzzleStage/IngredientsViewMuzzleStage.h"

#include "Runtime/Utils/PointsById.h"

namespace PizzaGame::Views::MuzzleStage {

void IngredientsViewMuzzleStage::SetIngredientsPositions(const std::vector<engine::Ref<MuzzleViewBase>>& parts) {
    Utils::PointsById::PlaceOnPoints(_ingredientsPositionPoints, parts, transform());
}

void IngredientsViewMuzzleStage::InitializeIngredientsPosition(const std::vector<engine::Ref<MuzzleViewBase>>& parts) {
    Utils::PointsById::SetHomesOnPoints(_ingredientsPositionPoints, parts);
}

void IngredientsViewMuzzleStage::SetShadowsPositions(const std::vector<engine::Ref<ShadowViewMuzzleStage>>& shadows) {
    Utils::PointsById::PlaceOnPoints(_shadowIngredients, shadows, transform());
}

void IngredientsViewMuzzleStage::SetActiveIngredient(const std::string& id) {
    if (_ingredientsRoot && !_ingredientsRoot->activeSelf()) _ingredientsRoot->SetActive(true);
    for (const auto& picture : _muzzleIngredients)
        if (picture && picture->Key() == id) {
            picture->Show();
            // Stopping here means that of two pictures with the same key only the first is shown.
            return;
        }
}

bool IngredientsViewMuzzleStage::HasPicture(const std::string& id) const {
    for (const auto& picture : _muzzleIngredients)
        if (picture && picture->Key() == id) return true;
    return false;
}

bool IngredientsViewMuzzleStage::Has(const std::vector<MuzzleIngredient>& points, const std::string& id) {
    // A point counts only with its object set: if the first entry for an id has none, a later
    // entry with the same Index can still match.
    for (const MuzzleIngredient& point : points)
        if (point.Index == id && point.IngredientObject) return true;
    return false;
}

}  // namespace PizzaGame::Views::MuzzleStage
