#pragma once
// The root view of the final stage: the two topping panels (scroll views that
// slide in and out between two points), the shovel, the oven point, the pizza
// holder with the root under which the pizza of the chosen shape is made, and
// the end canvas.
//
// Scrolling is raised by OnScrolling, which the view's template binds to its
// panels' scroll events (a scene binding, not game logic).
//
// Layout of a panel: its buttons become children of the panel's content root at
// scale DragItemScaleMultiplayer, and the root's height becomes
// _itemScale × n × 3 + 2 × _borderOffsets + _itemSpace × (n − 1) for n buttons;
// the root's own layout places them.
//
// The oven moves (MovePizzaInBakeAsync, ReturnPizzaFromBakeAsync,
// MoveShovelBackAsync) tween the moved object's local position towards the
// target point's world position: the templates keep the parents of the pizza
// holder and of the shovel's rest point where local and world agree.
#include <vector>

#include "Runtime/Configs/PizzaFinalStageVisualBundle.h"
#include "Runtime/Configs/PizzaShape.h"
#include "Runtime/Views/FinalStage/DragItem.h"
#include "Runtime/Views/FinalStage/PizzaTap.h"
#include "Runtime/Views/FinalStage/VisualizationViewFinalStage.h"
#include "Runtime/Views/FinalStage/Waffle.h"
#include "Runtime/Views/IngredientMultitouch.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStageSpoon.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::Views::FinalStage {

class ViewFinalStage : public engine::MonoBehaviour {
public:
    static constexpr int DragItemScaleMultiplayer = 3;

    // A topping panel scrolled (raised by OnScrolling).
    engine::Event<> Scrolling;

    const engine::Ref<Extesion::IngredientMultitouch>& ScrollView() const { return _scrollView; }
    const engine::Ref<Extesion::IngredientMultitouch>& SecondScrollView() const { return _secondScrollView; }
    const engine::Ref<engine::Transform>& PizzaTransform() const { return _pizzaTransform; }
    const engine::Ref<VisualizationViewFinalStage>& VisualizationView() const { return _visualizationView; }
    const engine::Ref<PizzaTap>& PizzaView() const { return _currentPizza; }
    const engine::Ref<Waffle>& WaffleView() const { return _waffleView; }
    // The ice cream's bowl and spoon (empty in the pizzas' view).
    const engine::Ref<SauceStage::SauceStageBowl>& BowlView() const { return _bowlView; }
    const engine::Ref<SauceStage::SauceStageSpoon>& SpoonView() const { return _spoonView; }

    // Put the buttons into the first / the second panel (see the top of this file).
    void SetIngredientsPositions(const std::vector<engine::Ref<DragItem>>& items);
    void SetSecondIngredients(const std::vector<engine::Ref<DragItem>>& items);
    // Makes, under _pizzaRoot, the template of the first entry of the bundle's
    // PizzaViews whose shape is `shape` and keeps it as PizzaView; with no such
    // entry nothing is made and PizzaView stays as it was.
    void InstantiatePizzaByType(Configs::PizzaShape shape, const Configs::PizzaFinalStageVisualBundle& bundle);

    // Panel moves, each over `duration` seconds (the panel's scroll view is off
    // during the move; a shown panel's is on again after it, a hidden panel's
    // object is off after it).
    engine::Task<> ShowPanelAsync(engine::CancellationToken token, float duration);
    engine::Task<> HidePanelAsync(engine::CancellationToken token, float duration);
    engine::Task<> ShowSecondPanelAsync(engine::CancellationToken token, float duration);
    engine::Task<> HideSecondPanelAsync(engine::CancellationToken token, float duration);
    // Oven moves, each over `duration` seconds.
    // The pizza to the world origin.
    engine::Task<> MovePizzaToCenterAsync(engine::CancellationToken token, float duration);
    // The shovel under the pizza.
    engine::Task<> MoveShovelToPizzaAsync(engine::CancellationToken token, float duration);
    // Keeps the holder's local position, moves the holder into the oven (linear),
    // then switches the shovel's mask off.
    engine::Task<> MovePizzaInBakeAsync(engine::CancellationToken token, float duration);
    // The holder back to the kept local position (linear).
    engine::Task<> ReturnPizzaFromBakeAsync(engine::CancellationToken token, float duration);
    // The shovel back to its rest point.
    engine::Task<> MoveShovelBackAsync(engine::CancellationToken token, float duration);

    // Raises Scrolling; bound to the panels' scroll events by the template.
    void OnScrolling() { Scrolling.Invoke(); }

    // The height of a panel's content root for `count` buttons.
    static float PanelContentHeight(int count, float itemScale, float borderOffsets, float itemSpace);

    // Scene data.
    engine::Ref<engine::RectTransform> _secondSpawnRoot;
    engine::Ref<engine::RectTransform> _secondScrollBarPanel;  // active, and out of sight until shown
    engine::Ref<Extesion::IngredientMultitouch> _secondScrollView;
    engine::Ref<engine::RectTransform> _spawnRoot;
    engine::Ref<engine::RectTransform> _scrollBarPanel;
    engine::Ref<Extesion::IngredientMultitouch> _scrollView;
    float _borderOffsets = 0.0f;  // before the first and after the last button
    float _itemSpace = 0.0f;      // between two buttons
    float _itemScale = 0.0f;      // height of one button before DragItemScaleMultiplayer
    engine::Ref<engine::Transform> _pizzaShovel;
    engine::Ref<engine::Transform> _shovelHidePosition;
    engine::Ref<engine::Transform> _shovelBelowPizzaPosition;
    engine::Ref<engine::SpriteMask> _shovelMask;
    engine::Ref<engine::RectTransform> _showPanelPoint;
    engine::Ref<engine::RectTransform> _hidePanelPoint;
    engine::Ref<engine::Transform> _pizzaTransform;  // the holder: carried into the oven, parent of bites
    engine::Ref<engine::Transform> _bakePoint;
    engine::Ref<VisualizationViewFinalStage> _visualizationView;
    engine::Ref<engine::Transform> _pizzaRoot;

    // Queries.
    const engine::Vector3& DefaultPizzaPosition() const { return _defaultPizzaPosition; }

protected:
    void LayOut(const std::vector<engine::Ref<DragItem>>& items, const engine::Ref<engine::RectTransform>& root);
    // Awaits the move of `panel` to `point`, with `scrollView` off during it.
    static engine::Task<> MovePanelAsync(engine::Ref<engine::RectTransform> panel,
                                         engine::Ref<Extesion::IngredientMultitouch> scrollView,
                                         engine::Ref<engine::RectTransform> point, bool show,
                                         engine::CancellationToken token, float duration);
    static engine::Task<> AwaitMove(engine::Tween tween, engine::CancellationToken token);

    engine::Vector3 _defaultPizzaPosition;
    engine::Ref<SauceStage::SauceStageBowl> _bowlView;
    engine::Ref<SauceStage::SauceStageSpoon> _spoonView;
    engine::Ref<PizzaTap> _currentPizza;
    engine::Ref<Waffle> _waffleView;
};

}  // namespace PizzaGame::Views::FinalStage

ENGINE_TYPE(PizzaGame::Views::FinalStage::ViewFinalStage, "PizzaGame.Views.FinalStage", "ViewFinalStage");
