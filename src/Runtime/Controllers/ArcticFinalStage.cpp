/*
 * Runs the ice cream's final stage: the child first brings sauce from the bowl to the waffle with
 * a spoon, then decorates, and a closing animation serves the result. OnInitializationAsync builds
 * the views and wires the spoon; the spoon's completion event or the skip button leads to
 * StartDecoration, which lets the decoration begin once per run. ShowEndGameAsync plays the
 * closing steps in order and ends in CutAndServeAsync. The coroutines share _finalStageArcticView
 * and compare it with their own copy after an await, so a run that was replaced stops.
 */
#include "Runtime/Controllers/ArcticFinalStage.h"

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Controllers {

using Views::FinalStage::ArcticFinalStageView;
using Views::FinalStage::CanvasForBakeButton;
using Views::FinalStage::PizzaTap;
using Views::FinalStage::ViewFinalStage;

engine::Task<> ArcticFinalStage::OnInitializationAsync(engine::CancellationToken token) {
    // Set before anything can return early, because CustomDispose does nothing while this is
    // false.
    _isInitialized = true;
    _canClick = true;
    // Has to run before _finalStageArcticView is cleared below, since the old spoon is reached
    // through that field.
    UnsubscribeSpoon();
    ResetRunState();
    _sauceStageView = nullptr;
    _finalStageArcticView = nullptr;
    _backgroundView = nullptr;
    _decorationStarted = false;
    // Kept for StartDecoration, which is called from button and spoon handlers that receive no
    // token.
    _token = token;

    _homeButtonView->SetActive(true);
    _skipButtonView->SetActive(true);
    // Works only after _decorationStarted was reset above; with the flag still set from an earlier
    // run the call would return at once.
    SetButtonInteractableState(false);
    engine::Ref<ArcticFinalStage> self(this);
    SetSkipAction(*_skipButtonView->Value, [self] {
        if (!self) return;
        self->_soundService->Play(self->_soundConfig->ButtonClick);
        self->SkipStepOfLayingOutSauce();
    });

    // The cast gives null for a bundle of another class, and the stage then stops after logging.
    _bundle = engine::RefCast<Configs::PizzaFinalStageVisualBundle>(GetVisualBundle());
    if (!_bundle) {
        engine::Debug::LogError("You not add PizzaFinalStageVisualBundle to visual config");
        co_return;
    }
    _bakeButtonCanvas = engine::Instantiate<CanvasForBakeButton>(_bundle->BakeButtonCanvas);
    _finalStageView = engine::Instantiate<ViewFinalStage>(_bundle->stageFinalView);
    _finalStageArcticView = engine::RefCast<ArcticFinalStageView>(_finalStageView);
    // Creates the pieces that MissingWaffleData examines next, so it has to come first.
    if (_finalStageArcticView) _finalStageArcticView->InstantiateWaffle(_gameModel->CurrentIngredientType, *_bundle);
    if (std::string missing = MissingWaffleData(); !missing.empty()) {
        engine::Debug::LogErrorFormat("The PizzaFinalStageVisualBundle of {0} {1}",
                                      engine::TypeRegistry::EnumName(_bundle->PizzaType), missing);
        // The skip action would start the decoration, which uses the spoon, bowl and waffle
        // without null checks, so it is taken away when one of them is missing.
        _skipButtonView->Value->onClick.RemoveAllListeners();
        co_return;
    }
    HideObject(_bakeButtonCanvas->BakeButton());
    HideObject(_bakeButtonCanvas->NextButton());
    _bakeButtonCanvas->BakeButton()->interactable = false;

    engine::Ref<ArcticFinalStageView> view = _finalStageArcticView;
    engine::Ref<Views::SauceStage::SauceStageSpoon> spoon = view->SpoonView();
    engine::Task<> step = view->ShowWaffleAsync(token, _bundle->MoveDuration);
    co_await step;
    // A second initialization during the await replaces _finalStageArcticView, and the comparison
    // ends this older run before it touches the new one's state.
    if (!self || !view || view != _finalStageArcticView || !spoon) co_return;
    step = spoon->AppearAsync(token, _bundle->SpoonVisiblePosition, _bundle->MoveDuration);
    co_await step;
    if (!self || !view || view != _finalStageArcticView || !spoon || token.IsCancellationRequested()) co_return;

    _sauceStageView = view->PizzaView()->GetComponent<Views::SauceStage::SauceStagePizza>();
    spoon->SetPizza(_sauceStageView.get());
    spoon->SetBowl(view->BowlView().get());
    spoon->SpoonActionComplete.Add(this, &ArcticFinalStage::OnSpoonDragComplete);
    spoon->SpoonDraggedStateChanged.Add(this, &ArcticFinalStage::SetButtonInteractableState);
    _resolver->Inject(spoon.get());
    // Skip pressed while the spoon came in: the decoration is already on its way.
    if (_decorationStarted) co_return;
    SetButtonInteractableState(true);
    AddSpoonDragAction();
    _hintServiceProxy->EnableHint();
}

// Returns an empty text when everything is there, otherwise the second half of the caller's log
// sentence: without a bowl, an Arctic bundle gives "The PizzaFinalStageVisualBundle of Arctic
// needs a SauceStageBowlView and a SauceSpoonView template". The view and canvas are tested first
// because the later checks dereference the view.
std::string ArcticFinalStage::MissingWaffleData() const {
    if (!_finalStageArcticView || !_bakeButtonCanvas)
        return "needs an ArcticFinalStageView template and a CanvasForBakeButton template";
    const auto& view = *_finalStageArcticView;
    if (!view.PizzaView() || !view.WaffleView() ||
        !view.PizzaView()->GetComponent<Views::SauceStage::SauceStagePizza>())
        return "needs a Waffle template with a PizzaTap, a Waffle and a SauceStagePizza";
    if (!view.BowlView() || !view.SpoonView()) return "needs a SauceStageBowlView and a SauceSpoonView template";
    return {};
}

void ArcticFinalStage::SetButtonInteractableState(bool isEnabled) {
    // The spoon phase is over once the decoration began: a spoon let go while it
    // leaves reports late, and the decoration sets the buttons itself.
    if (_decorationStarted) return;
    _homeButtonView->Button->interactable = isEnabled;
    _skipButtonView->Value->interactable = isEnabled;
}

// Points the hint from the spoon to the waffle when the spoon is filled, and to the bowl when it
// is empty.
void ArcticFinalStage::AddSpoonDragAction() {
    auto& view = *_finalStageArcticView;
    auto& spoon = *view.SpoonView();
    engine::Transform* target = spoon.IsSpoonFilled() ? view.PizzaView()->transform() : view.BowlView()->transform();
    _hintServiceProxy->AddDragHintAction(spoon.gameObject()->name, spoon.transform(), target);
}

void ArcticFinalStage::OnSpoonDragComplete(bool isComplete) {
    if (_decorationStarted) return;
    if (isComplete) {
        StartDecoration();
        return;
    }
    // The spoon phase goes on, but the spoon may have been filled or emptied, so the old hint is
    // dropped and its target chosen again.
    _hintServiceProxy->RemoveAllHintAction();
    AddSpoonDragAction();
}

void ArcticFinalStage::SkipStepOfLayingOutSauce() {
    // Null until the spoon has come in; a skip before that goes on to the decoration without
    // setting the final sauce state.
    if (_sauceStageView) _sauceStageView->SetFinalStateImmediately();
    _skipButtonView->Value->onClick.RemoveAllListeners();
    StartDecoration();
}

void ArcticFinalStage::StartDecoration() {
    if (_decorationStarted) return;
    // Set before the coroutine starts, so a later skip or spoon report returns at the guard
    // instead of starting a second decoration.
    _decorationStarted = true;
    InitializePizzaDecorStateAsync(_token).Forget();
}

engine::Task<> ArcticFinalStage::InitializePizzaDecorStateAsync(engine::CancellationToken token) {
    engine::Ref<ArcticFinalStage> self(this);
    engine::Ref<ArcticFinalStageView> view = _finalStageArcticView;
    const float d = _bundle->MoveDuration;
    // The spoon and the waffle move while the bowl hides; only the bowl is awaited, so the code
    // below does not wait for the other two.
    view->SpoonView()->HideAsync(token, d).Forget();
    view->MoveWaffleForDecorationAsync(token, d).Forget();
    engine::Task<> hiding = view->HideBowlAsync(token, d);
    co_await hiding;
    if (!self || !view || view != _finalStageArcticView || token.IsCancellationRequested()) co_return;
    view->PizzaView()->EnablePizzaCollider();

    _isSecondPanelState = false;
    _skipButtonView->Value->onClick.RemoveAllListeners();
    _skipButtonView->SetActive(false);
    // The spoon phase leaves home as the last drag left it; from here it acts behind CanClick.
    _homeButtonView->Button->interactable = true;
    WireButtons(token);
    ShowObject(_bakeButtonCanvas->NextButton());
    WireBackButton();

    // Stays null for a backdrop of another class, and ShowEndGameAsync then leaves out its plate
    // steps.
    _backgroundView = engine::RefCast<Views::BackgroundAddition>(_backgroundModel->BackgroundView);
    if (_backgroundView)
        _backgroundView->EnableTopDownBackground();
    else
        engine::Debug::LogError("The ice-cream final stage needs a BackgroundAddition backdrop: the plate is left out");

    WireBakeButton(token);
    engine::Task<> building = BuildToppingsAsync(token);
    co_await building;
}

engine::Task<> ArcticFinalStage::ShowEndGameAsync(engine::CancellationToken token) {
    BeginEndGame();
    engine::Ref<ArcticFinalStage> self(this);
    // View, bundle and plate are copied to locals because a new run can replace the members while
    // this one is suspended.
    engine::Ref<ArcticFinalStageView> view = _finalStageArcticView;
    engine::Ref<Configs::PizzaFinalStageVisualBundle> bundle = _bundle;
    engine::Ref<Views::BackgroundAddition> plate = _backgroundView;
    if (plate) plate->EnableTopDownBackgroundWithPlate();

    engine::Ref<PizzaTap> waffle = view->PizzaView();
    engine::Ref<Views::FinalStage::Waffle> waffleLook = view->WaffleView();
    // Each step awaits the one before; a cancelled or replaced run stops there.
    std::function<bool()> stopped = [self, view, token] {
        // The order matters: self is tested before its member is read through it.
        return !self || !view || view != self->_finalStageArcticView || token.IsCancellationRequested();
    };
    engine::Task<> step = view->HideSecondPanelAsync(token, bundle->PanelAppearDuration);
    co_await step;
    if (stopped()) co_return;
    step = view->MovePizzaToCenterAsync(token, bundle->MoveDuration);
    co_await step;
    if (stopped()) co_return;
    step = view->MoveShovelToPizzaAsync(token, bundle->ShovelMoveDuration);
    co_await step;
    if (stopped()) co_return;
    // Both shadow changes are started without waiting, so they overlap with the moves that follow.
    waffleLook->DisableBigWaffleShadowAsync(token).Forget();
    waffleLook->EnableSmallWaffleShadowAsync(token).Forget();
    if (plate) {
        step = plate->MoveToPlateAsync(token, bundle->BackgroundMoveDuration);
        co_await step;
        if (stopped()) co_return;
    }
    step = view->MovePizzaInBakeAsync(token, bundle->PizzaMoveToBakeDuration);
    co_await step;
    if (stopped()) co_return;
    waffle->DisableTapZone();
    waffle->BakePizza();
    waffleLook->ChangeInteractionOfMask();
    view->BowlView()->SetParent(view->transform());
    step = view->MoveShovelBackAsync(token, bundle->MoveDuration);
    co_await step;
    if (stopped()) co_return;

    step = CutAndServeAsync(token, plate);
    co_await step;
}

void ArcticFinalStage::CustomDispose() {
    // A stage disposed before it was ever initialized has nothing to release, and the base cleanup
    // is skipped as well.
    if (!_isInitialized) return;
    LastStage::CustomDispose();
    UnsubscribeSpoon();
}

// Does nothing when there is no view or no spoon, as on a first run, when OnInitializationAsync
// calls it before creating either.
void ArcticFinalStage::UnsubscribeSpoon() {
    if (!_finalStageArcticView) return;
    if (auto* spoon = _finalStageArcticView->SpoonView().get()) {
        spoon->SpoonActionComplete.Remove(this, &ArcticFinalStage::OnSpoonDragComplete);
        spoon->SpoonDraggedStateChanged.Remove(this, &ArcticFinalStage::SetButtonInteractableState);
    }
}

}  // namespace PizzaGame::Controllers
