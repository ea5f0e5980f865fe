#pragma once
// A draggable sauce ingredient. Its Id matches its outline's Id, its waiting
// point and outline point in the bowl (Index) and its picture in the bowl (Key).
// Once it has reached its outline the stage awaits SetIngredientAsync, the
// ingredient's own landing, which ends with the ingredient's object inactive:
// that is how the stage tells a placed ingredient.
#include <string>

#include "Runtime/Utils/DraggableItemView.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Views::SauceStage {

class BaseIngredient : public Utils::DraggableItemView {
public:
    // What the ingredient does once it lies on its outline.
    virtual engine::Task<> SetIngredientAsync(engine::CancellationToken token) = 0;

    bool IsLiquidIngredient() const { return _isLiquidIngredient; }
    bool NeedToPlayCookingSound() const { return _needToPlayCookingSound; }

    // Template data.
    bool NeedToPlayAnimationSound = false;  // the stage plays the landing sound chosen by Id
    std::string PanHissingId;               // the hissing loop a cooking ingredient starts
    std::string Id;
    bool _isLiquidIngredient = false;     // a liquid switches the heater's bubbles on
    bool _needToPlayCookingSound = true;  // the heater switches on as it lands
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::BaseIngredient, "PizzaGame.Views.SauceStage", "BaseIngredient");
