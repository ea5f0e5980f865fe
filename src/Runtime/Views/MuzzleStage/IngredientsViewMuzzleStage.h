#pragma once
// The tray of the face stage: the points where the parts wait and where their
// shadows lie, and the face pictures that replace landed parts. It slides in at
// the start and out at the end; parts and shadows become its children.
// Lookups of points by Index take the first match and require one ("Sequence
// contains no matching element"); every point is found before anything moves.
#include <string>
#include <vector>

#include "Runtime/Views/MuzzleStage/MuzzleIngredient.h"
#include "Runtime/Views/MuzzleStage/MuzzleIngredientBaseView.h"
#include "Runtime/Views/MuzzleStage/MuzzleViewBase.h"
#include "Runtime/Views/MuzzleStage/ShadowViewMuzzleStage.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::MuzzleStage {

class IngredientsViewMuzzleStage : public engine::MonoBehaviour {
public:
    // Each part to its waiting point (position and rotation), a child of the tray.
    void SetIngredientsPositions(const std::vector<engine::Ref<MuzzleViewBase>>& parts);
    // Each part's home becomes the x and y of its waiting point (call once the tray is in).
    void InitializeIngredientsPosition(const std::vector<engine::Ref<MuzzleViewBase>>& parts);
    // Each shadow to its point, a child of the tray.
    void SetShadowsPositions(const std::vector<engine::Ref<ShadowViewMuzzleStage>>& shadows);
    // Shows the pictures' root, then the first picture whose Key is `id` (none: nothing more).
    void SetActiveIngredient(const std::string& id);

    // Whether every id has a point of each list and a picture (the stage checks
    // its parts before it builds on them).
    bool HasWaitingPoint(const std::string& id) const { return Has(_ingredientsPositionPoints, id); }
    bool HasShadowPoint(const std::string& id) const { return Has(_shadowIngredients, id); }
    bool HasPicture(const std::string& id) const;

    // Template data.
    std::vector<engine::Ref<MuzzleIngredientBaseView>> _muzzleIngredients;
    std::vector<MuzzleIngredient> _shadowIngredients;
    std::vector<MuzzleIngredient> _ingredientsPositionPoints;
    engine::Ref<engine::GameObject> _ingredientsRoot;
    engine::Ref<engine::GameObject> _ingredientParent;

private:
    static bool Has(const std::vector<MuzzleIngredient>& points, const std::string& id);
};

}  // namespace PizzaGame::Views::MuzzleStage

ENGINE_TYPE(PizzaGame::Views::MuzzleStage::IngredientsViewMuzzleStage, "PizzaGame.Views.MuzzleStage",
            "IngredientsViewMuzzleStage");
