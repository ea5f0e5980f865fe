#pragma once
// The holder of the flavour panel of the ice cream's preparation stage. It stays
// in the scene after the panel has hidden.
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::PreparingStage {

class PreparingStageSelection : public engine::MonoBehaviour {
public:
    void SetActive(bool state) { gameObject()->SetActive(state); }

    // Template data.
    engine::Ref<DoughStage::PizzaSelectionPanel> IngredientSelectionPanel;
};

}  // namespace PizzaGame::Views::PreparingStage

ENGINE_TYPE(PizzaGame::Views::PreparingStage::PreparingStageSelection, "PizzaGame.Views.PreparingStage",
            "PreparingStageSelection");
