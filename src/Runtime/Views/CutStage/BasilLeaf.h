#pragma once
// A basil leaf on the branch of the cutting stage: dragged to the leaf zone, it
// goes onto the plate in slot Number (1-based). Used as a sauce ingredient, its
// SetIngredientAsync hides it a frame after it was laid.
#include "Runtime/Utils/DraggableItemView.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::CutStage {

class BasilLeaf : public Utils::DraggableItemView {
public:
    void Awake() override;
    void SetActive(bool state) { gameObject()->SetActive(state); }
    virtual engine::Task<> SetIngredientAsync(engine::CancellationToken token);

    int Number() const { return _number; }

    // Template data.
    engine::Ref<engine::GameObject> _objectToDisable;  // the leaf's own object unless authored
    int _number = 1;
};

}  // namespace PizzaGame::Views::CutStage

ENGINE_TYPE(PizzaGame::Views::CutStage::BasilLeaf, "PizzaGame.Views.CutStage", "BasilLeaf");
