#pragma once
// An ingredient cut in two series with a turn between them. After _turningStage
// cuts of the first series it takes the second series' pictures and lines,
// starts again at line 0 (so the first cut of the second series takes the knife
// again), swaps its part pictures, raises HalfSliced and turns to _turnVector;
// the cut's await ends only after the turn. Sliced comes when every line of the
// second series is cut.
#include "Runtime/Views/CutStage/IngredientCutView.h"
#include "engine/math/Vector3.h"

namespace PizzaGame::Views::CutStage {

class DoubleCutIngredientView : public IngredientCutView {
public:
    engine::Task<> PlayCutAnimationAsync(float delayBeforeCut, engine::CancellationToken token) override;
    void SetActiveState(int index) override;

    bool InSecondSeries() const { return _secondSlicingSteps; }

    // Template data.
    engine::Ref<engine::GameObject> _partsFirstStage;
    engine::Ref<engine::GameObject> _partsSecondStage;
    int _turningStage = 0;
    Pictures _rightSideCutSecondStages;
    Lines _cutSecondColliders;
    Pictures _leftSideCutSecondStages;
    engine::Vector3 _turnVector{0.0f, 0.0f, -90.0f};
    float _turningDuration = 0.5f;

private:
    bool _secondSlicingSteps = false;
};

}  // namespace PizzaGame::Views::CutStage

ENGINE_TYPE(PizzaGame::Views::CutStage::DoubleCutIngredientView, "PizzaGame.Views.CutStage",
            "DoubleCutIngredientView");
