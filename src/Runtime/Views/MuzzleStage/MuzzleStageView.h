#pragma once
// The root of the face stage's template: its anchor points, and the pizza and
// the tray it creates under itself. Points are read when an operation starts;
// moves are world-position tweens, scales local-scale tweens, default ease.
#include "Runtime/Configs/PizzaMuzzleStageVisualBundle.h"
#include "Runtime/Views/MuzzleStage/IngredientsViewMuzzleStage.h"
#include "Runtime/Views/MuzzleStage/PizzaViewMuzzleStage.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::MuzzleStage {

class MuzzleStageView : public engine::MonoBehaviour {
public:
    // The pizza from `pizzaTemplate` at its start point and the bundle's tray at
    // its start point, identity rotation, children of the view.
    void Initialize(const engine::Prefab& pizzaTemplate, const Configs::PizzaMuzzleStageVisualBundle& bundle);
    // The tray to its show point over three quarters of `duration`.
    engine::Task<> ShowStage(engine::CancellationToken token, float duration);
    // The tray to world x 1 over a quarter of `duration` (awaited without the
    // token, so it always ends), then to its hide point over three quarters.
    engine::Task<> HideIngredientsAsync(engine::CancellationToken token, float duration);
    // Position and scale of the final point, together.
    engine::Task<> MovePizzaToFinalStagePositionAsync(engine::CancellationToken token, float duration);
    void SetShadowsPositions(const std::vector<engine::Ref<ShadowViewMuzzleStage>>& shadows) {
        _ingredentsView->SetShadowsPositions(shadows);
    }
    void SetActive(bool state) { gameObject()->SetActive(state); }

    const engine::Ref<IngredientsViewMuzzleStage>& IngredientsView() const { return _ingredentsView; }
    const engine::Ref<PizzaViewMuzzleStage>& PizzaView() const { return _currentPizza; }

    // Template data.
    engine::Ref<engine::Transform> _ingredientsStartPoint;
    engine::Ref<engine::Transform> _ingredientsShowPosition;
    engine::Ref<engine::Transform> _ingredientHidePoint;
    engine::Ref<engine::Transform> _pizzaStartPoint;
    engine::Ref<engine::Transform> _pizzaPosition;
    engine::Ref<engine::Transform> _pizzaFinalStagePoint;

private:
    engine::Ref<IngredientsViewMuzzleStage> _ingredentsView;
    engine::Ref<PizzaViewMuzzleStage> _currentPizza;
};

}  // namespace PizzaGame::Views::MuzzleStage

ENGINE_TYPE(PizzaGame::Views::MuzzleStage::MuzzleStageView, "PizzaGame.Views.MuzzleStage", "MuzzleStageView");
