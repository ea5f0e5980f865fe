#pragma once
// A picture inside the sauce bowl that stands in for a landed ingredient, found
// by its Key (the ingredient's Id). Two kinds: one that is switched on, and one
// that fires an animator trigger of the bowl (a liquid filling it).
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::SauceStage {

class BaseBowlIngredient : public engine::MonoBehaviour {
public:
    const std::string& Key() const { return _key; }
    virtual void Show() = 0;

    // Template data.
    std::string _key;
};

// Activates _ingredientToShow (its own object unless set), then deactivates
// _disabledObject when one is set.
class EnabledBowlIngredient : public BaseBowlIngredient {
public:
    void Awake() override {
        if (!_ingredientToShow) _ingredientToShow = gameObject();
    }
    void Show() override {
        if (_ingredientToShow) _ingredientToShow->SetActive(true);
        if (_disabledObject) _disabledObject->SetActive(false);
    }

    // Template data.
    engine::Ref<engine::GameObject> _disabledObject;
    engine::Ref<engine::GameObject> _ingredientToShow;
};

// Fires the trigger named _animationTrigger on the bowl's animator.
class LiquidBowlIngredient : public BaseBowlIngredient {
public:
    void Show() override {
        if (_bowlAnimator) _bowlAnimator->SetTrigger(_animationTrigger);
    }

    // Template data.
    std::string _animationTrigger;
    engine::Ref<engine::Animator> _bowlAnimator;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::BaseBowlIngredient, "PizzaGame.Views.SauceStage", "BaseBowlIngredient");
ENGINE_TYPE(PizzaGame::Views::SauceStage::EnabledBowlIngredient, "PizzaGame.Views.SauceStage", "EnabledBowlIngredient");
ENGINE_TYPE(PizzaGame::Views::SauceStage::LiquidBowlIngredient, "PizzaGame.Views.SauceStage", "LiquidBowlIngredient");
