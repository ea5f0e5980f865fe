#pragma once
// The root view of the dough stage: the rolling pin and the shape panel. The
// dough of the chosen shape is made under it.
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "Runtime/Views/DoughStage/RollingPin.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::DoughStage {

class PreparationStageBaseView : public engine::MonoBehaviour {
public:
    void SetActive(bool state) { gameObject()->SetActive(state); }

    // Template data.
    engine::Ref<RollingPin> RollingPinView;
    engine::Ref<PizzaSelectionPanel> ShapeSelectionPanel;
};

}  // namespace PizzaGame::Views::DoughStage

ENGINE_TYPE(PizzaGame::Views::DoughStage::PreparationStageBaseView, "PizzaGame.Views.DoughStage",
            "PreparationStageBaseView");
