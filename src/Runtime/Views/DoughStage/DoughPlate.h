#pragma once
// The plate of waffle batter. It shows one picture per spoonful left of the
// chosen flavour; each spoonful taken hides the picture shown and shows the
// next, so the last one leaves the plate without a picture.
#include <vector>

#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Utils/WaffleDough.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::DoughStage {

class DoughPlate : public engine::MonoBehaviour {
public:
    // Shows the plate with the flavour's batter and slides it in along x. A
    // flavour without a record raises "Sequence contains no matching element".
    engine::Task<> AppearAsync(Configs::DoughIngredient doughType, engine::CancellationToken token);
    // Takes one spoonful; false (and nothing changes) once the plate is empty.
    bool TryGetSauce();

    engine::Collider2D* Collider() const { return _collider.get(); }
    // Queries.
    int CurrentStage() const { return _currentStage; }
    int StagesCount() const { return static_cast<int>(_currentDough.size()); }

    // Template data.
    engine::Ref<engine::Collider2D> _collider;
    std::vector<Utils::WaffleDough> _stagesWaffleDoughs;
    engine::Ref<engine::GameObject> _bowlOfDough;
    float _appearPosition = -4.0f;
    float _duration = 0.7f;

private:
    std::vector<engine::Ref<engine::GameObject>> _currentDough;
    int _currentStage = 0;
};

}  // namespace PizzaGame::Views::DoughStage

ENGINE_TYPE(PizzaGame::Views::DoughStage::DoughPlate, "PizzaGame.Views.DoughStage", "DoughPlate");
