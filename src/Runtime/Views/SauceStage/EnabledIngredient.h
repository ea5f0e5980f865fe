#pragma once
// A sauce ingredient that simply goes away when it lands: one frame later it
// deactivates _objectToDisable (its own object unless the template says otherwise).
#include "Runtime/Views/SauceStage/BaseIngredient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::SauceStage {

class EnabledIngredient : public BaseIngredient {
public:
    void Awake() override;
    engine::Task<> SetIngredientAsync(engine::CancellationToken token) override;

    // Template data (empty: the component's own object).
    engine::Ref<engine::GameObject> _objectToDisable;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::EnabledIngredient, "PizzaGame.Views.SauceStage", "EnabledIngredient");
