#pragma once
// The root of the sauce stage's template: its anchor points, the stirrer (part
// of the template), and the pizza, spoon, grater and bowl it creates under itself.
// Its operations move the bowl, the pizza and the tools between the points; the
// stage calls them in its order and awaits them. Points are read when an
// operation starts. Moves are world-position tweens, scales local-scale tweens,
// with the default ease.
//
// The one-argument Initialize (the ice cream's) makes no pizza and no spoon:
// ChangeToFillSaucePizzaAsync, ShowSpoonAsync and the pizza moves need the
// two-argument form.
#include <vector>

#include "Runtime/Configs/PizzaVisualBundleSauceStage.h"
#include "Runtime/Views/SauceStage/BaseStirrer.h"
#include "Runtime/Views/SauceStage/SauceCheeseGrater.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "Runtime/Views/SauceStage/SauceStageShadow.h"
#include "Runtime/Views/SauceStage/SauceStageSpoon.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::SauceStage {

class SauceStageView : public engine::MonoBehaviour {
public:
    // The pizza from `pizzaTemplate` at its start point (collider enabled), the
    // spoon from the bundle's SpoonView, then the one-argument form.
    void Initialize(const engine::Prefab& pizzaTemplate, const Configs::PizzaVisualBundleSauceStage& bundle);
    // The grater from GraterView at the spoon's start point and the bowl from
    // BowlView at its start point, identity rotation, children of the view.
    void Initialize(const Configs::PizzaVisualBundleSauceStage& bundle);

    // The bowl to its show point.
    engine::Task<> ShowStage(engine::CancellationToken token, float duration);
    void SetShadowsPositions(const std::vector<engine::Ref<SauceStageShadow>>& shadows);
    // The bowl to its second point.
    engine::Task<> MoveBowlToSecondStatePosition(engine::CancellationToken token, float duration);
    engine::Task<> HideWarmerAsync(engine::CancellationToken token, std::function<void()> soundDisableAction);
    // Together: the bowl takes the second point's scale and rotation (over
    // `duration`), the pizza moves to its sauce point (over `duration`) and takes
    // that point's scale at once.
    engine::Task<> ChangeToFillSaucePizzaAsync(engine::CancellationToken token, float duration);
    engine::Task<> ShowSpoonAsync(engine::CancellationToken token, float duration);
    // The bowl to world x 1 over a quarter of `duration` (awaited without the
    // token, so it always ends), then to its hide point over the rest.
    engine::Task<> HideBowlAsync(engine::CancellationToken token, float duration);
    // The grater comes in to the spoon's show point and is enabled.
    engine::Task<> ShowGraterAsync(engine::CancellationToken token, float duration);
    engine::Task<> MovePizzaToCheeseStagePositionAsync(engine::CancellationToken token, float duration);
    // Position and scale of the final point, together.
    engine::Task<> MovePizzaToFinalStagePositionAsync(engine::CancellationToken token, float duration);
    void SetActive(bool state) { gameObject()->SetActive(state); }

    const engine::Ref<SauceStageBowl>& BowlView() const { return _bowl; }
    const engine::Ref<SauceCheeseGrater>& GraterView() const { return _grater; }
    const engine::Ref<SauceStageSpoon>& SauceStageSpoonView() const { return _spoon; }
    const engine::Ref<SauceStagePizza>& PizzaView() const { return _currentPizza; }

    // Template data.
    engine::Ref<engine::Transform> _spoonStartPosition;
    engine::Ref<engine::Transform> _spoonShowPosition;
    engine::Ref<engine::Transform> _bowlStartPoint;
    engine::Ref<engine::Transform> _bowlShowPosition;
    engine::Ref<engine::Transform> _bowlSecondSpawnPosition;
    engine::Ref<engine::Transform> _bowlHidePoint;
    engine::Ref<engine::Transform> _pizzaStartPoint;
    engine::Ref<engine::Transform> _pizzaPosition;
    engine::Ref<engine::Transform> _pizzaCheeseStagePoint;
    engine::Ref<engine::Transform> _pizzaFinalStagePoint;
    engine::Ref<BaseStirrer> StripperView;

protected:
    engine::Ref<SauceStageBowl> _bowl;
    engine::Ref<SauceStageSpoon> _spoon;
    engine::Ref<SauceCheeseGrater> _grater;
    engine::Ref<SauceStagePizza> _currentPizza;
};

// The ice cream's root view: scales the bowl between its states.
class ArcticSauceStageView : public SauceStageView {
public:
    engine::Task<> ScaleBowlToSecondState(engine::Vector3 scale, engine::CancellationToken token);

    // Template data.
    float _scaleDuration = 0.5f;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageView, "PizzaGame.Views.SauceStage", "SauceStageView");
ENGINE_TYPE(PizzaGame::Views::SauceStage::ArcticSauceStageView, "PizzaGame.Views.SauceStage", "ArcticSauceStageView");
