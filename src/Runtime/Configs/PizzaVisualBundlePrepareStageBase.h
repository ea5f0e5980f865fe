#pragma once
// The visual bundle of the dough stages (stage kind BasePreparationStage).
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Configs {

class PizzaVisualBundlePrepareStageBase : public BasePizzaVisualBundle {
public:
    // Templates with a PizzaShapeView, one dough per shape; the first of the chosen shape is used.
    std::vector<engine::Prefab> PizzaShapeViews;
    engine::Prefab BasePreparationStageView;  // holds a PreparationStageBaseView
    engine::Prefab WaffleStagePizzaView;      // holds a PizzaViewWaffleStage (waffle dough stage only)
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::PizzaVisualBundlePrepareStageBase, "PizzaGame.Configs",
            "PizzaVisualBundlePrepareStageBase");
