#pragma once
// The ice cream's final-stage view: the pizza view's panels, shovel and end
// canvas, plus the waffle (its PizzaView), the bowl of ice cream and the spoon,
// made under the view at their own points, and their moves.
#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Configs/PizzaFinalStageVisualBundle.h"
#include "Runtime/Views/FinalStage/ViewFinalStage.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::FinalStage {

class ArcticFinalStageView : public ViewFinalStage {
public:
    // Makes the waffle, the bowl and the spoon at their points (unrotated, under
    // the view); the waffle shows the flavour's picture when it has a Waffle.
    void InstantiateWaffle(Configs::DoughIngredient waffleType, const Configs::PizzaFinalStageVisualBundle& bundle);
    // The waffle to its visible point, to its decoration point; the bowl to its hide point.
    engine::Task<> ShowWaffleAsync(engine::CancellationToken token, float duration);
    engine::Task<> MoveWaffleForDecorationAsync(engine::CancellationToken token, float duration);
    engine::Task<> HideBowlAsync(engine::CancellationToken token, float duration);

    // Scene data.
    engine::Ref<engine::Transform> _waffleStartingPosition;
    engine::Ref<engine::Transform> _spoonStartingPosition;
    engine::Ref<engine::Transform> _bowlPosition;
    engine::Ref<engine::Transform> _bowlHidePosition;
    engine::Ref<engine::Transform> _waffleVisiblePosition;
    engine::Ref<engine::Transform> _waffleDecorPosition;
};

}  // namespace PizzaGame::Views::FinalStage

ENGINE_TYPE(PizzaGame::Views::FinalStage::ArcticFinalStageView, "PizzaGame.Views.FinalStage", "ArcticFinalStageView");
