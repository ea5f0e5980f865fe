#pragma once
// The waffle iron. Each spoonful poured shows the next filling picture of the
// chosen flavour; the last one raises WaffleMakerFilled. A full iron takes no
// more. Cooking waits AnimationPause seconds, fires the animator's "Cooking"
// trigger and waits for the cooking clip's two events: "OnWaffleIsCooked" shows
// the cooked waffle of the flavour, "OnWaffleIsComplete" (at the clip's end)
// lets the cooking raise WaffleCooked.
#include <vector>

#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Utils/WaffleDough.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::DoughStage {

class WaffleIron : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    static constexpr int Cooking = engine::Animator::StringToHash("Cooking");

    engine::Event<> WaffleCooked;
    engine::Event<> WaffleMakerFilled;

    WaffleIron();

    // Shows the iron, takes the flavour's filling pictures and slides it in along
    // x. A flavour without a record raises "Sequence contains no matching element".
    engine::Task<> AppearAsync(Configs::DoughIngredient doughType, engine::CancellationToken token);
    // Pours one spoonful; does nothing once the iron is full.
    void FillInWithDough();
    engine::Task<> StartCookingWaffleAsync(engine::CancellationToken token);
    // The cooking clip's events.
    void OnWaffleIsCooked();
    void OnWaffleIsComplete() { _waffleIsCooked = true; }

    float AnimationPause() const { return _pause; }
    engine::Collider2D* Collider() const { return _collider.get(); }
    bool IsFilled() const { return !_currentDough.empty() && _fillingStage >= static_cast<int>(_currentDough.size()); }
    // Queries.
    int FillingStage() const { return _fillingStage; }
    bool IsCooked() const { return _waffleIsCooked; }

    // Template data.
    std::vector<engine::Ref<engine::GameObject>> _cookedWaffles;  // by DoughIngredient
    float _appearPosition = 3.9f;
    float _duration = 0.7f;
    float _pause = 2.0f;
    std::vector<Utils::WaffleDough> _stagesWaffleDoughs;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Animator> _animator;

private:
    bool _waffleIsCooked = false;
    Configs::DoughIngredient _currentDoughType = Configs::DoughIngredient::Vanilla;
    int _fillingStage = 0;
    std::vector<engine::Ref<engine::GameObject>> _currentDough;
};

}  // namespace PizzaGame::Views::DoughStage

ENGINE_TYPE(PizzaGame::Views::DoughStage::WaffleIron, "PizzaGame.Views.DoughStage", "WaffleIron");
