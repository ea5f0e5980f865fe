#pragma once
// A picture of the face on the pizza that stands in for a landed part, found by
// its Key (the part's Id).
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::MuzzleStage {

class MuzzleIngredientBaseView : public engine::MonoBehaviour {
public:
    const std::string& Key() const { return _key; }
    virtual void Show() = 0;

    // Template data.
    std::string _key;
};

// Activates _ingredientToShow (its own object unless set), then deactivates
// _disabledObject only when _needDisableObject says so.
class MuzzleIngredientViewEnabled : public MuzzleIngredientBaseView {
public:
    void Awake() override {
        if (!_ingredientToShow) _ingredientToShow = gameObject();
    }
    void Show() override {
        if (_ingredientToShow) _ingredientToShow->SetActive(true);
        if (_needDisableObject && _disabledObject) _disabledObject->SetActive(false);
    }

    // Template data.
    bool _needDisableObject = false;
    engine::Ref<engine::GameObject> _disabledObject;
    engine::Ref<engine::GameObject> _ingredientToShow;
};

}  // namespace PizzaGame::Views::MuzzleStage

ENGINE_TYPE(PizzaGame::Views::MuzzleStage::MuzzleIngredientBaseView, "PizzaGame.Views.MuzzleStage",
            "MuzzleIngredientBaseView");
ENGINE_TYPE(PizzaGame::Views::MuzzleStage::MuzzleIngredientViewEnabled, "PizzaGame.Views.MuzzleStage",
            "MuzzleIngredientViewEnabled");
