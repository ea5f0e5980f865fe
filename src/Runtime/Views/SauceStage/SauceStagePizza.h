#pragma once
// The pizza of the sauce stage (one template per dough shape): the sauce
// pictures that replace one another as portions are poured, the last one full;
// the cheese layers, shown cumulatively; and the collider the spoon pours onto
// and the grater grates on.
#include <vector>

#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::SauceStage {

class SauceStagePizza : public engine::MonoBehaviour {
public:
    // The last sauce picture was shown (once).
    engine::Event<> PizzaFilled;

    // Shows the next sauce picture instead of the one shown and raises PizzaFilled
    // with the last. A full pizza takes no more: nothing changes, nothing is raised.
    void FillInWithSauce();
    // Shows cheese layer `index`; the earlier ones stay (ArgumentOutOfRangeException
    // outside the layers).
    void ShowCheeseState(int index);
    // Only the last sauce picture and every cheese layer shown.
    void SetFinalStateImmediately();

    int CheeseStatesCount() const { return _cheeseStatesCount; }
    engine::Collider2D* PizzaCollider() const { return _pizzaCollider.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& CheeseStages() const { return _cheeseStages; }

    // Queries.
    int SauceStage() const { return _sauceStage; }
    int SauceStagesCount() const { return static_cast<int>(_sauceFillStages.size()); }
    bool IsFilled() const { return _sauceStage >= SauceStagesCount(); }

    // Template data.
    std::vector<engine::Ref<engine::GameObject>> _sauceFillStages;
    std::vector<engine::Ref<engine::GameObject>> _cheeseStages;
    engine::Ref<engine::Collider2D> _pizzaCollider;
    int _cheeseStatesCount = 0;  // the cheese steps the grating maps onto

private:
    int _sauceStage = 0;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStagePizza, "PizzaGame.Views.SauceStage", "SauceStagePizza");
