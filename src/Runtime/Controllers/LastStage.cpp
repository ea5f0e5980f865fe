/*
 * Runs the end of a pizza: the child drags toppings from two panels in turn onto it, watches it
 * being baked and cut, then taps it to bite. Initialisation builds views and wires buttons in a
 * fixed order, stopping at the first step that finds content missing. The Next button swaps the
 * panels; the bake button starts the chain from ShowEndGameAsync through CutAndServeAsync to
 * ShowEndGameUIAsync. _canClick is the shared lock: a held topping or an accepted leaving button
 * clears it, and buttons that move the game on check it. Several sequences compare their view with
 * _finalStageView after a wait, to stop when a new run has replaced it.
 */
#include "Runtime/Controllers/LastStage.h"

#include <functional>
#include <string>

#include "Core/Runtime/Utils/Extensions/EnumerableExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Controllers {

using Views::FinalStage::CanvasForBakeButton;
using Views::FinalStage::PizzaBiteController;
using Views::FinalStage::PizzaTap;
using Views::FinalStage::ProxyItemDrag;
using Views::FinalStage::SetPizzaDecor;
using Views::FinalStage::ViewFinalStage;

LastStage::LastStage() { _canClick = true; }

void LastStage::Inject(engine::IObjectResolver& resolver) {
    BaseStage::Inject(resolver);
    _mainCameraView = resolver.Resolve<Views::MainCameraHolder>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _menuModel = resolver.Resolve<Menu::MenuModel>();
    _homeButtonView = resolver.Resolve<::Views::HomeButton>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _gameplayConfig = resolver.Resolve<Configs::PizzaGameConfig>();
    _resolver = resolver.Resolve<engine::IObjectResolver>();
    _skipButtonView = resolver.Resolve<Views::SkipButton>();
    _backgroundModel = resolver.Resolve<Models::GameBackgroundModel>();
}

// The lookup goes by the configured pizza kind and the FinalStage step. BuildViews casts the
// result, so a bundle of another type counts as missing.
engine::Ref<Configs::BasePizzaVisualBundle> LastStage::GetVisualBundle() {
    return _visualConfig->GetVisualBundle(_gameplayConfig->PizzaType, Configs::PizzaPreparationStages::FinalStage);
}

engine::Task<> LastStage::OnInitializationAsync(engine::CancellationToken token) {
    // Set before anything is built, so that CustomDispose also cleans up a run whose
    // initialisation stopped halfway.
    _isInitialized = true;
    // A leaving button of the last run may have left this false; without the reset the buttons of
    // the next run would ignore every press.
    _canClick = true;
    engine::Task<> decorating = InitializePizzaDecorStateAsync(token);
    co_await decorating;
}

// A step that finds the content wrong logs it, and the initialisation stops there.
engine::Task<> LastStage::InitializePizzaDecorStateAsync(engine::CancellationToken token) {
    ResetRunState();
    TakeNavigationButtons();
    if (!BuildViews()) co_return;
    // Wired before the pizza is checked, so the home button already has its lock when BuildPizza
    // stops the initialisation.
    WireButtons(token);
    // The topping setup takes the collider of this pizza, so it must not be reached without one.
    if (!BuildPizza()) co_return;
    WireBackButton();
    if (!ShowTopDownBackdrop()) co_return;
    WireBakeButton(token);
    engine::Task<> building = BuildToppingsAsync(token);
    co_await building;
}

void LastStage::ResetRunState() {
    // The working state of this run; the asset still holds the last run's.
    _isSecondPanelState = false;
    // The home button is injected, not made by this stage, so without this it would gather one
    // more listener with each run.
    RemoveHomeListener();
    _bundle = nullptr;
    _bakeButtonCanvas = nullptr;
    _finalStageView = nullptr;
    _pizzaDecorSetter.reset();
    _biteController.reset();
    _itemDragProxy.reset();
    _ingredientsViews.clear();
    _secondIngredientsViews.clear();
}

void LastStage::TakeNavigationButtons() {
    // The skip button is injected too, and handlers added to it before this stage would still fire
    // here.
    _skipButtonView->Value->onClick.RemoveAllListeners();
    _skipButtonView->SetActive(false);
    // The stage before ends with the home button non-interactable; here it acts
    // (behind the CanClick condition) for the whole stage.
    _homeButtonView->SetActive(true);
    _homeButtonView->Button->interactable = true;
}

bool LastStage::BuildViews() {
    _bundle = engine::RefCast<Configs::PizzaFinalStageVisualBundle>(GetVisualBundle());
    if (!_bundle) {
        engine::Debug::LogError("You not add PizzaFinalStageVisualBundle to visual config");
        return false;
    }
    _finalStageView = engine::Instantiate<ViewFinalStage>(_bundle->stageFinalView);
    _bakeButtonCanvas = engine::Instantiate<CanvasForBakeButton>(_bundle->BakeButtonCanvas);
    // Both views are checked here because the later steps of the initialisation use them without a
    // test of their own.
    if (!_finalStageView || !_bakeButtonCanvas) {
        engine::Debug::LogErrorFormat(
            "The PizzaFinalStageVisualBundle of {0} needs a ViewFinalStage template and a CanvasForBakeButton template",
            engine::TypeRegistry::EnumName(_bundle->PizzaType));
        return false;
    }
    return true;
}

bool LastStage::BuildPizza() {
    // The shape comes from the game model, where the dough stage stored it, for example Pumpkin
    // for the Halloween dough. A bundle without a pizza for that shape ends the initialisation.
    _finalStageView->InstantiatePizzaByType(_gameModel->CurrentShapeType, *_bundle);
    if (_finalStageView->PizzaView()) return true;
    engine::Debug::LogErrorFormat("The PizzaFinalStageVisualBundle of {0} has no pizza for the shape {1}",
                                  engine::TypeRegistry::EnumName(_bundle->PizzaType),
                                  engine::TypeRegistry::EnumName(_gameModel->CurrentShapeType));
    return false;
}

void LastStage::WireBackButton() {
    engine::Ref<LastStage> self(this);
    _finalStageView->VisualizationView()->BackButton->onClick.AddListener([self] {
        if (!self || !self->_canClick) return;
        // Cleared before the menu call, so that a second press, or a press on another button that
        // checks the lock, does nothing while the menu loads.
        self->_canClick = false;
        self->_menuModel->InvokeMenuLoadingFromGameplayStarted();
        self->_soundService->Play(self->_soundConfig->ButtonClick);
    });
}

// ShowEndGameAsync moves the backdrop without testing for null and relies on this check having
// ended a run that has none.
bool LastStage::ShowTopDownBackdrop() {
    if (!_backgroundModel->BackgroundView) {
        engine::Debug::LogError("The final stage found no backdrop: the first stage of the pizza makes it");
        return false;
    }
    _backgroundModel->BackgroundView->EnableTopDownBackground();
    return true;
}

void LastStage::WireBakeButton(engine::CancellationToken token) {
    engine::Ref<LastStage> self(this);
    engine::Ref<engine::Button> bake = _bakeButtonCanvas->BakeButton();
    // Hidden until ShowSecondIngredientPanelAsync shows it, so the child passes through the second
    // panel before baking.
    HideObject(bake);
    bake->onClick.AddListener([self, bake, token] {
        if (!self || !self->_canClick) return;
        // The first accepted press drops the listeners, the click sound included, so a later press
        // cannot start a second baking sequence. A press while a topping is held returns above and
        // leaves them in place.
        RemoveAllListeners(bake);
        self->ShowEndGameAsync(token).Forget();
    });
}

void LastStage::BuildToppings() {
    _itemDragProxy = std::make_shared<ProxyItemDrag>();
    // The proxy gets both panels at once; ChangeToSecondScroll moves it on when the second one is
    // shown.
    _itemDragProxy->Initialize({_finalStageView->ScrollView(), _finalStageView->SecondScrollView()});

    _pizzaDecorSetter = std::make_shared<SetPizzaDecor>(_finalStageView->PizzaView()->PizzaCollider());
    _resolver->Inject(*_pizzaDecorSetter);

    // Both sets of toppings are made now, but the second gets its handlers only when its panel is
    // on screen.
    _ingredientsViews = CreateViews<DragItem>(_bundle->FinalDecorElements, nullptr);
    _secondIngredientsViews = CreateViews<DragItem>(_bundle->SecondDecorElements, nullptr);
    _finalStageView->SetIngredientsPositions(_ingredientsViews);
    _finalStageView->SetSecondIngredients(_secondIngredientsViews);
}

engine::Task<> LastStage::BuildToppingsAsync(engine::CancellationToken token) {
    BuildToppings();
    _soundService->Play(_soundConfig->ObjectAppearance);
    engine::Ref<ViewFinalStage> view = _finalStageView;
    engine::Task<> showing = view->ShowPanelAsync(token, _bundle->PanelAppearDuration);
    co_await showing;
    // During the wait the view may have been destroyed or replaced by a new run; going on would
    // then enable buttons and hints that belong to that other run.
    if (!view || view != _finalStageView) co_return;
    StartDecorating();
}

void LastStage::StartDecorating() {
    _finalStageView->Scrolling.Add(this, &LastStage::OnIngredientBarScrolling);
    // WireButtons left both buttons non-interactable, and they open only now that the panel has
    // slid in. The bake button is still hidden, so later it only needs to be shown.
    SetInteractable(_bakeButtonCanvas->BakeButton(), true);
    SetInteractable(_bakeButtonCanvas->NextButton(), true);

    SubscribeIngredient();
    _hintServiceProxy->EnableHint();
    SetHintActions();
}

void LastStage::WireButtons(engine::CancellationToken token) {
    engine::Ref<LastStage> self(this);

    engine::Ref<engine::Button> bake = _bakeButtonCanvas->BakeButton();
    // This listener only plays the click; the one added by WireBakeButton starts the baking.
    bake->onClick.AddListener([self] {
        if (self) self->_soundService->Play(self->_soundConfig->ButtonClick);
    });
    bake->interactable = false;

    engine::Ref<engine::Button> next = _bakeButtonCanvas->NextButton();
    next->onClick.AddListener([self, token] {
        if (!self || !self->_canClick) return;
        self->_soundService->Play(self->_soundConfig->ButtonClick);
        self->ShowSecondIngredientPanelAsync(token).Forget();
    });
    next->interactable = false;

    _homeButtonView->AddCondition(this, &LastStage::CanClick);
    // An accepted press takes the lock, so the other buttons that check it do nothing while the
    // child is leaving. The returned handle is kept so that this one listener can be removed
    // later.
    _homeListener = _homeButtonView->Button->onClick.AddListener([self] {
        if (self && self->_canClick) self->_canClick = false;
    });
    // Remembered apart from _homeButtonView, which another Inject may replace, because the handle
    // is valid only for the button it came from.
    _homeListenerButton = _homeButtonView;

    _bakeButtonCanvas->RepeatButton()->onClick.AddListener([self] {
        if (!self || !self->_canClick) return;
        self->_canClick = false;
        self->_soundService->Play(self->_soundConfig->ButtonClick);
        self->_menuModel->InvokeReloadMiniGame();
    });

    _bakeButtonCanvas->NextLevelButton()->onClick.AddListener([self] {
        if (!self || !self->_canClick) return;
        self->_canClick = false;
        // Sounds stop before the click is played; the other way round the click would be silenced
        // as well.
        self->_soundService->StopAllSound();
        self->_soundService->Play(self->_soundConfig->ButtonClick);
        self->_menuModel->InvokeLoadNextMiniGame();
    });
}

engine::Task<> LastStage::ShowSecondIngredientPanelAsync(engine::CancellationToken token) {
    // Set before the first toppings are let go: a drag end raised meanwhile would call
    // SetHintActions, which must no longer choose from the panel being closed.
    _isSecondPanelState = true;
    UnsubscribeIngredients();
    // The Next handler checks the lock but does not take it, so hiding the button is what keeps
    // the swap from starting twice.
    HideObject(_bakeButtonCanvas->NextButton());
    _hintServiceProxy->DisableHint();

    // Local references keep this run's view and bundle for the steps after the waits, when
    // ResetRunState may already have cleared the members.
    engine::Ref<ViewFinalStage> view = _finalStageView;
    engine::Ref<Configs::PizzaFinalStageVisualBundle> bundle = _bundle;
    engine::Task<> hiding = view->HidePanelAsync(token, bundle->PanelAppearDuration);
    co_await hiding;
    engine::Task<> showing = view->ShowSecondPanelAsync(token, bundle->PanelAppearDuration);
    co_await showing;
    if (!view || view != _finalStageView) co_return;

    _hintServiceProxy->EnableHint();
    ShowObject(_bakeButtonCanvas->BakeButton());
    // The proxy changes panels before the second toppings get their handlers, so their first
    // scroll events already go to the right panel.
    _itemDragProxy->ChangeToSecondScroll();
    SubscribeSecondIngredient();
    SetHintActions();
}

void LastStage::BeginEndGame() {
    _hintServiceProxy->DisableHint();
    // Made here, but it hears no taps until SubscribeBites runs after the cut.
    _biteController = std::make_shared<PizzaBiteController>(_mainCameraView->Value(), _bundle->BiteTemplates,
                                                            _finalStageView->PizzaTransform());
    _resolver->Inject(*_biteController);
    engine::Ref<engine::Button> bake = _bakeButtonCanvas->BakeButton();
    RemoveAllListeners(bake);
    HideObject(bake);
    // After the panel swap the first list is already empty, so this call only stops and disables
    // the first panel again.
    UnsubscribeIngredients();
    UnsubscribeSecondIngredients();
}

engine::Task<> LastStage::CutAndServeAsync(engine::CancellationToken token, engine::Ref<Views::Background> background) {
    engine::Ref<LastStage> self(this);
    engine::Ref<ViewFinalStage> view = _finalStageView;
    engine::Ref<Configs::PizzaFinalStageVisualBundle> bundle = _bundle;
    engine::Ref<PizzaTap> pizza = view->PizzaView();
    _pizzaDecorSetter->SetMaskable();
    std::function<void()> onShowCut = [self] {
        if (self) self->_soundService->Play(self->_soundConfig->PizzaCutting);
    };
    engine::Task<> cutting = pizza->ShowCutVisualizationAsync(token, bundle->CutDuration, std::move(onShowCut));
    co_await cutting;
    // Cancellation is tested along with the views because the stage is reported complete below,
    // which must not happen for a run that was given up.
    if (!self || !view || view != _finalStageView || token.IsCancellationRequested()) co_return;

    if (background) background->ShowEndGameParticle();
    view->VisualizationView()->EnableCanvas(_mainCameraView->Value().get());
    // The bite handler is attached before the tap zone opens, so that the very first tap already
    // reaches it.
    SubscribeBites();
    pizza->EnableTapZone();
    _gameModel->InvokeStageCompleted(bundle->PizzaType);
    // Not awaited: the serving ends here while the child can still bite, and the delay at the
    // start of ShowEndGameUIAsync sets how long that lasts.
    ShowEndGameUIAsync(token).Forget();
}

// Awaits each step before starting the next: the panel leaves, the pizza is centred, the shovel
// comes, the backdrop moves to the oven and the pizza goes in; after baking, the pizza and then
// the backdrop return. The cut comes last, when both are back.
engine::Task<> LastStage::ShowEndGameAsync(engine::CancellationToken token) {
    BeginEndGame();
    engine::Ref<ViewFinalStage> view = _finalStageView;
    engine::Ref<Configs::PizzaFinalStageVisualBundle> bundle = _bundle;

    engine::Ref<PizzaTap> pizza = view->PizzaView();
    engine::Ref<Views::Background> background = _backgroundModel->BackgroundView;

    engine::Task<> step = view->HideSecondPanelAsync(token, bundle->PanelAppearDuration);
    co_await step;
    step = view->MovePizzaToCenterAsync(token, bundle->MoveDuration);
    co_await step;
    _soundService->Play(_soundConfig->PizzaBaking);
    step = view->MoveShovelToPizzaAsync(token, bundle->ShovelMoveDuration);
    co_await step;
    step = background->MoveToBakeAsync(token, bundle->BackgroundMoveDuration);
    co_await step;
    // From here the pizza takes no taps until CutAndServeAsync opens the zone again.
    pizza->DisableTapZone();
    step = view->MovePizzaInBakeAsync(token, bundle->PizzaMoveToBakeDuration);
    co_await step;
    step = background->PlayBakingAnimationAsync(token);
    co_await step;
    // Called between the baking animation and the return, so that the pizza comes back already
    // baked.
    pizza->BakePizza();
    step = view->ReturnPizzaFromBakeAsync(token, bundle->MoveDuration);
    co_await step;
    step = background->MoveToTableAsync(token, bundle->BackgroundMoveDuration);
    co_await step;

    step = CutAndServeAsync(token, background);
    co_await step;
}

engine::Task<> LastStage::ShowEndGameUIAsync(engine::CancellationToken token) {
    engine::Ref<Configs::PizzaFinalStageVisualBundle> bundle = _bundle;
    engine::Ref<ViewFinalStage> view = _finalStageView;
    engine::Ref<CanvasForBakeButton> canvas = _bakeButtonCanvas;
    engine::Task<> waiting = engine::Delay(bundle->WaitTiShowEndGamePanelDelay, token);
    co_await waiting;
    if (!view || view != _finalStageView) co_return;

    // Biting ends before the panel appears: the zone closes first, then the handler goes, so that
    // taps meant for the panel do not also bite the pizza.
    if (engine::Ref<PizzaTap> pizza = view->PizzaView()) pizza->DisableTapZone();
    UnsubscribeBites();
    engine::Task<> showing = canvas->ShowEndGamePanelAsync(token);
    co_await showing;
}

void LastStage::SubscribeBites() {
    if (engine::Ref<PizzaTap> pizza = _finalStageView->PizzaView())
        pizza->Tap.Add(_biteController.get(), &PizzaBiteController::OnPizzaClick);
}

// The handler is registered under the controller's raw pointer, so it has to be removed while
// _biteController still holds the object that SubscribeBites added.
void LastStage::UnsubscribeBites() {
    if (!_finalStageView) return;
    if (engine::Ref<PizzaTap> pizza = _finalStageView->PizzaView())
        pizza->Tap.Remove(_biteController.get(), &PizzaBiteController::OnPizzaClick);
}

void LastStage::IngredientBeginDragHandler(DragItem* item) {
    _hintServiceProxy->ItemDragStart();
    _itemDragProxy->ItemDragBegin(item);
    // Holding a topping locks the buttons, so the child cannot leave or bake in the middle of a
    // drag.
    _canClick = false;
}

void LastStage::IngredientEndDragHandler(DragItem* item) {
    // A topping handed to its panel ends twice; only the end that lets go of it counts.
    if (_itemDragProxy->IsDragged(item)) {
        _hintServiceProxy->ItemDragComplete();
        _itemDragProxy->ItemDragComplete(item);
        PlaySoundOfAction();
    }
    // The hint is chosen afresh because the topping just released may be the one it was pointing
    // at.
    SetHintActions();
    // The lock opens only when no topping is held. With two toppings held by two fingers, the
    // first release leaves a count of 1 and the buttons stay locked; the second brings it to 0 and
    // frees them.
    _canClick = _itemDragProxy->DragItemCount() == 0;
}

// Scrolling changes which toppings are on screen, so the old hint may start from one that is no
// longer visible. The scroll itself is reported to the hint service as a right action.
void LastStage::OnIngredientBarScrolling() {
    _hintServiceProxy->OnRightAction();
    SetHintActions();
}

void LastStage::PlaySoundOfAction() {
    const bool robot = _bundle->PizzaType == Configs::PizzaKind::Robot;
    _soundService->Play(robot ? _soundConfig->FinalAnyActionRobot : _soundConfig->FinalAnyAction);
}

void LastStage::SubscribeIngredient() { Subscribe(_ingredientsViews); }

void LastStage::SubscribeSecondIngredient() { Subscribe(_secondIngredientsViews); }

// The five events attached here must match RemoveToppingHandlers one for one. The targets are raw
// pointers to the stage, the proxy and the decor setter, so a handler left behind could call an
// object that is gone.
void LastStage::Subscribe(const std::vector<engine::Ref<DragItem>>& items) {
    engine::Camera* camera = _mainCameraView->Value().get();
    for (const engine::Ref<DragItem>& item : items) {
        if (!item) continue;
        item->EnableDrag();
        item->Initialize(camera);
        item->ContinueScrolling.Add(_itemDragProxy.get(), &ProxyItemDrag::SendScrollEventData);
        item->ScrollingComplete.Add(_itemDragProxy.get(), &ProxyItemDrag::DisableScrollEventData);
        item->EndDrag.Add(this, &LastStage::IngredientEndDragHandler);
        item->BeginDrag.Add(this, &LastStage::IngredientBeginDragHandler);
        item->SetDecor.Add(_pizzaDecorSetter.get(), &SetPizzaDecor::TrySetDecorObject);
    }
}

void LastStage::UnsubscribeIngredients() { Unsubscribe(_finalStageView->ScrollView(), _ingredientsViews); }

void LastStage::UnsubscribeSecondIngredients() {
    Unsubscribe(_finalStageView->SecondScrollView(), _secondIngredientsViews);
}

void LastStage::Unsubscribe(const engine::Ref<Extesion::IngredientMultitouch>& panel,
                            std::vector<engine::Ref<DragItem>>& items) {
    if (panel) {
        panel->StopMovement();
        panel->SetEnabled(false);
    }
    for (const engine::Ref<DragItem>& item : items) {
        if (!item) continue;
        // The handlers come off last, so that an event raised by these two calls still reaches the
        // decor setter and the stage.
        item->DisableDrag();
        item->SetDecorImmediately();
        RemoveToppingHandlers(*item);
    }
    // With the list emptied, a repeated call or CustomDispose passes over these toppings, and
    // SetHintActions finds nothing to offer from this panel.
    items.clear();
}

void LastStage::RemoveToppingHandlers(DragItem& item) {
    item.EndDrag.Remove(this, &LastStage::IngredientEndDragHandler);
    item.BeginDrag.Remove(this, &LastStage::IngredientBeginDragHandler);
    item.SetDecor.Remove(_pizzaDecorSetter.get(), &SetPizzaDecor::TrySetDecorObject);
    item.ContinueScrolling.Remove(_itemDragProxy.get(), &ProxyItemDrag::SendScrollEventData);
    item.ScrollingComplete.Remove(_itemDragProxy.get(), &ProxyItemDrag::DisableScrollEventData);
}

// Replaces the current hint with a single drag from a random topping of the active panel to the
// pizza. Only toppings the camera sees are candidates; if there are none, the old hint is still
// removed and no new one is set.
void LastStage::SetHintActions() {
    _hintServiceProxy->RemoveAllHintAction();
    const std::vector<engine::Ref<DragItem>>& source = _isSecondPanelState ? _secondIngredientsViews : _ingredientsViews;
    const engine::Camera& camera = *_mainCameraView->Value();
    std::vector<engine::Ref<DragItem>> candidates;
    for (const engine::Ref<DragItem>& item : source)
        if (item && item->IsVisible(camera)) candidates.push_back(item);
    if (candidates.empty()) return;
    const engine::Ref<DragItem> chosen = Core::Utils::Extensions::EnumerableExtensions::GetRandomElement(candidates);
    _hintServiceProxy->AddDragHintAction(chosen->gameObject()->name, chosen->transform(),
                                         _finalStageView->PizzaTransform().get());
}

void LastStage::CustomDispose() {
    // A stage that was never initialised has wired nothing, so there is nothing to undo. Past this
    // point the views are tested for null, because the initialisation may have stopped before
    // making them.
    if (!_isInitialized) return;
    if (_resolver) _resolver->Dispose();
    for (const auto* list : {&_ingredientsViews, &_secondIngredientsViews})
        for (const engine::Ref<DragItem>& item : *list)
            if (item) RemoveToppingHandlers(*item);
    if (_finalStageView) {
        if (engine::Ref<Views::FinalStage::VisualizationViewFinalStage> end = _finalStageView->VisualizationView()) {
            RemoveAllListeners(end->TakeScreenShotButton());
            RemoveAllListeners(end->BackButton);
        }
        _finalStageView->Scrolling.Remove(this, &LastStage::OnIngredientBarScrolling);
    }
    // The home button was not made by this stage, so the condition and the listener are taken off
    // one by one instead of clearing everything on it.
    if (_homeButtonView) _homeButtonView->RemoveCondition(this, &LastStage::CanClick);
    RemoveHomeListener();
    if (_bakeButtonCanvas) {
        RemoveAllListeners(_bakeButtonCanvas->RepeatButton());
        RemoveAllListeners(_bakeButtonCanvas->NextLevelButton());
        RemoveAllListeners(_bakeButtonCanvas->NextButton());
    }
}

// Removes only this stage's listener, from the button it was added to. Both ResetRunState and
// CustomDispose call this, and clearing the reference makes a repeated call do nothing.
void LastStage::RemoveHomeListener() {
    if (_homeListenerButton && _homeListenerButton->Button) _homeListenerButton->Button->onClick.RemoveListener(_homeListener);
    _homeListenerButton = nullptr;
}

// A null button is skipped, here and in the three helpers below, so callers such as CustomDispose
// can pass a view's button without testing it first.
void LastStage::HideObject(const engine::Ref<engine::Button>& button) {
    if (button) button->gameObject()->SetActive(false);
}

void LastStage::ShowObject(const engine::Ref<engine::Button>& button) {
    if (button) button->gameObject()->SetActive(true);
}

void LastStage::SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

void LastStage::RemoveAllListeners(const engine::Ref<engine::Button>& button) {
    if (button) button->onClick.RemoveAllListeners();
}

}  // namespace PizzaGame::Controllers
