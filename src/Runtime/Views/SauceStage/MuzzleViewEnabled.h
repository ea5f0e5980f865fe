#pragma once
// The common face part: one frame after it lands it deactivates _objectToDisable
// (its own object unless the template says otherwise; the stage counts a part
// as placed once its own object is inactive).
#include "Runtime/Views/MuzzleStage/MuzzleViewBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::SauceStage {

class MuzzleViewEnabled : public MuzzleStage::MuzzleViewBase {
public:
    void Awake() override;
    engine::Task<> SetIngredientAsync(engine::CancellationToken token) override;

    // Template data (empty: the component's own object).
    engine::Ref<engine::GameObject> _objectToDisable;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::MuzzleViewEnabled, "PizzaGame.Views.SauceStage", "MuzzleViewEnabled");
