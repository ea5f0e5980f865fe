#pragma once
// The last stage of every pizza (stage kind FinalStage). The child decorates the
// pizza from two topping panels shown one after the other (the next button swaps
// them), presses bake and watches the pizza go into the oven, come back baked
// and get cut; the stage then reports its completion, the end canvas (with the
// back button) appears and taps on the pizza leave bites; WaitTiShowEndGamePanelDelay
// seconds later the bites end and the end panel shows its repeat and next-level
// buttons. Those three buttons only raise MenuModel events. The stage has no
// exit animation and no skip: the skip button stays hidden.
//
// The click guard _canClick: true at every initialisation; false from a
// topping's BeginDrag until an EndDrag leaves no topping dragged; false for good
// once the home, repeat, next-level or back listener has acted. It is also a
// condition of the home button, so the menu's home action does nothing while a
// topping is dragged. The next and bake listeners read it; their buttons hide
// (and the bake button loses its listeners) when they act, so each sequence runs
// once per game.
//
// The virtual slots, in this order, are the contract of the ice-cream and animal
// final stages that derive from this one: CustomDispose, OnCompleteAsync (the
// default: no exit), GetVisualBundle, OnInitializationAsync,
// InitializePizzaDecorStateAsync, ShowEndGameAsync.
//
// Decisions:
//  - A topping handed to its panel raises EndDrag twice (at the hand-over and at
//    the release). The drag's end is reported to the hint facade, and the action
//    sound played, only when the drag proxy really lets go of the topping, so
//    once per touch.
//  - CustomDispose also takes the stage's home listener off the menu's
//    long-lived home button (with the CanClick condition), and a new run removes
//    a listener a run before it left, so listeners never pile up.
//  - One camera serves everything: the holder's (the content makes it the
//    engine's main camera).
//  - A final bundle of another class, or one without a pizza for the chosen
//    shape, logs an error and leaves the stage as it is (no completion); no
//    final bundle at all faults the initialisation with the lookup's error.
#include <memory>
#include <vector>

#include "Runtime/Configs/PizzaFinalStageVisualBundle.h"
#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Controllers/BaseStage.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/FinalStage/CanvasForBakeButton.h"
#include "Runtime/Views/FinalStage/DragItem.h"
#include "Runtime/Views/FinalStage/PizzaBiteController.h"
#include "Runtime/Views/FinalStage/ProxyItemDrag.h"
#include "Runtime/Views/FinalStage/SetPizzaDecor.h"
#include "Runtime/Views/FinalStage/ViewFinalStage.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IObjectResolver.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Controllers {

class LastStage : public BaseStage {
public:
    using DragItem = Views::FinalStage::DragItem;

    LastStage();

    // Field injection by the stage manager (the gameplay scope and, through it, the menu's).
    void Inject(engine::IObjectResolver& resolver) override;

    // The stage contract, in slot order.
    void CustomDispose() override;
    // The first FinalStage bundle of the chosen pizza's kind (no match: the lookup's error).
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override;
    // Opens the guard, then awaits InitializePizzaDecorStateAsync.
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;
    // Builds the views, wires the buttons and brings the first panel in.
    virtual engine::Task<> InitializePizzaDecorStateAsync(engine::CancellationToken token);
    // Bake, cut and serve; reports the completion and starts ShowEndGameUIAsync.
    virtual engine::Task<> ShowEndGameAsync(engine::CancellationToken token);

    // Swaps the first topping panel for the second.
    engine::Task<> ShowSecondIngredientPanelAsync(engine::CancellationToken token);
    // After WaitTiShowEndGamePanelDelay seconds: no more bites, and the end panel.
    engine::Task<> ShowEndGameUIAsync(engine::CancellationToken token);

    // The click guard; also the home button's condition.
    bool CanClick() { return _canClick; }
    void SetButtonClickState(bool state) { _canClick = state; }

    // Handlers of the toppings and panels.
    void IngredientBeginDragHandler(DragItem* item);
    void IngredientEndDragHandler(DragItem* item);
    void OnIngredientBarScrolling();
    // FinalAnyActionRobot for a Robot pizza, FinalAnyAction otherwise.
    void PlaySoundOfAction();
    // Wire / unwire the toppings of one panel (unwiring also stops and disables
    // the panel and empties the list).
    void SubscribeIngredient();
    void SubscribeSecondIngredient();
    void UnsubscribeIngredients();
    void UnsubscribeSecondIngredients();
    // Replaces the hints by one drag hint from a random fully visible topping of
    // the current panel to the pizza (none when no topping is fully visible).
    void SetHintActions();

    // Queries (for diagnostics, tests and the runner).
    const engine::Ref<Configs::PizzaFinalStageVisualBundle>& Bundle() const { return _bundle; }
    const engine::Ref<Views::FinalStage::ViewFinalStage>& FinalStageView() const { return _finalStageView; }
    const engine::Ref<Views::FinalStage::CanvasForBakeButton>& BakeButtonCanvas() const { return _bakeButtonCanvas; }
    const std::shared_ptr<Views::FinalStage::SetPizzaDecor>& PizzaDecorSetter() const { return _pizzaDecorSetter; }
    const std::shared_ptr<Views::FinalStage::PizzaBiteController>& BiteController() const { return _biteController; }
    const std::shared_ptr<Views::FinalStage::ProxyItemDrag>& ItemDragProxy() const { return _itemDragProxy; }
    const std::vector<engine::Ref<DragItem>>& IngredientsViews() const { return _ingredientsViews; }
    const std::vector<engine::Ref<DragItem>>& SecondIngredientsViews() const { return _secondIngredientsViews; }
    bool IsSecondPanelState() const { return _isSecondPanelState; }

protected:
    // BuildToppings, then the first panel comes in, then StartDecorating.
    engine::Task<> BuildToppingsAsync(engine::CancellationToken token);
    // The end sequence's start: no hints, the bite controller, the bake button
    // gone, both panels unwired.
    void BeginEndGame();
    // Cuts the pizza, then serves it: the backdrop's particles (when given), the
    // end canvas, bites, the completion report and the delayed end panel.
    engine::Task<> CutAndServeAsync(engine::CancellationToken token, engine::Ref<Views::Background> background);
    void Subscribe(const std::vector<engine::Ref<DragItem>>& items);
    void Unsubscribe(const engine::Ref<Extesion::IngredientMultitouch>& panel, std::vector<engine::Ref<DragItem>>& items);
    void RemoveToppingHandlers(DragItem& item);
    // The steps of the initialisation, in order; those that return false found
    // the content wrong (and logged it). ResetRunState forgets the working state
    // of the run before (the asset keeps it until then).
    void ResetRunState();
    void TakeNavigationButtons();
    bool BuildViews();
    void WireButtons(engine::CancellationToken token);
    bool BuildPizza();
    void WireBackButton();
    bool ShowTopDownBackdrop();
    // Hides the bake button; its click (while the guard is open) starts ShowEndGameAsync once.
    void WireBakeButton(engine::CancellationToken token);
    // The drag proxy, the decor setter on the pizza, both panels' toppings.
    void BuildToppings();
    // Once the panel has come in: the toppings live, the buttons on, a hint registered.
    void StartDecorating();
    void RemoveHomeListener();
    static void HideObject(const engine::Ref<engine::Button>& button);
    static void ShowObject(const engine::Ref<engine::Button>& button);
    static void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable);
    static void RemoveAllListeners(const engine::Ref<engine::Button>& button);
    // The pizza's Tap raises bites while it is subscribed.
    void SubscribeBites();
    void UnsubscribeBites();

    engine::Ref<Configs::PizzaFinalStageVisualBundle> _bundle;
    engine::Ref<Views::FinalStage::CanvasForBakeButton> _bakeButtonCanvas;
    std::shared_ptr<Views::FinalStage::SetPizzaDecor> _pizzaDecorSetter;
    std::shared_ptr<Views::FinalStage::PizzaBiteController> _biteController;
    std::shared_ptr<Views::FinalStage::ProxyItemDrag> _itemDragProxy;
    std::vector<engine::Ref<DragItem>> _ingredientsViews;
    std::vector<engine::Ref<DragItem>> _secondIngredientsViews;
    engine::Ref<Views::MainCameraHolder> _mainCameraView;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
    engine::Ref<Menu::MenuModel> _menuModel;
    engine::Ref<::Views::HomeButton> _homeButtonView;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    engine::Ref<Configs::PizzaGameConfig> _gameplayConfig;
    std::shared_ptr<engine::IObjectResolver> _resolver;
    engine::Ref<Views::SkipButton> _skipButtonView;
    std::shared_ptr<Models::GameBackgroundModel> _backgroundModel;
    bool _canClick = true;
    engine::Ref<Views::FinalStage::ViewFinalStage> _finalStageView;
    bool _isSecondPanelState = false;

private:
    // The home button the listener went to, and the listener.
    engine::Ref<::Views::HomeButton> _homeListenerButton;
    engine::EventHandle _homeListener;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::LastStage, "PizzaGame.Controllers", "LastStage");
