#pragma once
// A basil leaf on the branch of the cutting stage: dragged to the leaf zone, it
// goes onto the plate in slot Number (1-based). It is a sauce ingredient that
// simply goes away when it lands (EnabledIngredient): used as one, its
// SetIngredientAsync hides it one frame after it was laid. The cutting stage
// does not call it.
#include "Runtime/Views/SauceStage/EnabledIngredient.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Views::CutStage {

class BasilLeaf : public SauceStage::EnabledIngredient {
public:
    void SetActive(bool state) { gameObject()->SetActive(state); }

    int Number() const { return _number; }

    // Template data.
    int _number = 1;
};

}  // namespace PizzaGame::Views::CutStage

ENGINE_TYPE(PizzaGame::Views::CutStage::BasilLeaf, "PizzaGame.Views.CutStage", "BasilLeaf");
