#pragma once
// The dough stage of the Halloween pizza: no shape choice. The dough is always
// the pumpkin, which drops onto the table as soon as the stage starts
// (GameModel::CurrentShapeType is Pumpkin from then on); the child only rolls it
// out. Rolling, completion, the exit and the bundle are the dough stage's; the
// root view's shape panel is left alone, and so is GameModel::AdditionalTypeData.
#include "Runtime/Configs/PizzaShape.h"
#include "Runtime/Controllers/BasePreparationStage.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Controllers {

class HalloweenStageBasePreparation : public BasePreparationStage {
public:
    // Builds the stage and starts the pumpkin's drop; completes at once.
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;
    // Drops the dough of `shape` and brings the pin in (started without awaiting).
    engine::Task<> CreateHalloweenPizzaDoughAsync(Configs::PizzaShape shape);
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::HalloweenStageBasePreparation, "PizzaGame.Controllers",
            "HalloweenStageBasePreparation");
