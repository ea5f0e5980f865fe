#pragma once
// The root view of the waffle dough: the plate, the spoon and the iron, and the
// exit move (a bounce to the right, then out to the left, along x).
#include "Runtime/Views/DoughStage/DoughPlate.h"
#include "Runtime/Views/DoughStage/WaffleIron.h"
#include "Runtime/Views/DoughStage/WaffleIronSpoon.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::DoughStage {

class PizzaViewWaffleStage : public engine::MonoBehaviour {
public:
    engine::Task<> HideStageAsync(engine::CancellationToken token);

    // Template data.
    engine::Ref<DoughPlate> DoughPlateView;
    engine::Ref<WaffleIronSpoon> WaffleIronSpoonView;
    engine::Ref<WaffleIron> WaffleIronView;
    float _bounceDuration = 0.3f;
    float _bounceXPostion = 2.0f;
    float _hideXPosition = -50.0f;
    float _moveOutDuration = 0.8f;
};

}  // namespace PizzaGame::Views::DoughStage

ENGINE_TYPE(PizzaGame::Views::DoughStage::PizzaViewWaffleStage, "PizzaGame.Views.DoughStage", "PizzaViewWaffleStage");
