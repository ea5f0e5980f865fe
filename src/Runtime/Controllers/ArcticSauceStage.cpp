/*
 * Carries the bowl from ingredients to mixer, grater and freezer through handlers and coroutines
 * that hand over to one another: a landed ingredient, a tool's release or a skip tap starts the
 * next transition, and the last one reports completion. The flags _secondPhaseStarted and
 * _finishing are set before a transition's first wait, so a skip tap and a finished drag cannot
 * both run it. Coroutines keep their own references to the stage and its view and compare them
 * after a wait, because a new initialisation may have replaced the view meanwhile. Audio pointers,
 * views and listeners must be in place before the handlers run, which is why initialisation stops
 * at the first missing piece.
 */
#include "Runtime/Controllers/ArcticSauceStage.h"

#include <functional>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Controllers {

using Views::SauceStage::ArcticSauceStageView;
using Views::SauceStage::PizzaBoard;
using Views::SauceStage::SauceStageView;

// Clears this class's own flags and references before BeginRun, so a second initialisation starts
// without the last run's skip, finish or views. Each later step depends on the one before, and a
// failure returns without wiring the ingredients.
engine::Task<> ArcticSauceStage::OnInitializationAsync(engine::CancellationToken token) {
    engine::Ref<ArcticSauceStage> self(this);
    _scaleBowlInSecondStage = engine::Vector3(1.3f, 1.3f, 1.0f);
    _mixingSkip = false;
    _finishing = false;
    _stageArcticView = nullptr;
    _pizzaBoardView = nullptr;
    _audioContainer = nullptr;
    // The action reads _cts.Token() when the button is tapped, not now, so the skip runs under the
    // token that is current at that moment.
    const bool begun = BeginRun([self] {
        if (!self) return;
        self->SkipStageMixingIngredientsAsync(self->_cts.Token()).Forget();
        self->_soundService->Play(self->_soundConfig->ButtonClick);
    });
    if (!begun) co_return;
    const std::string kind = engine::TypeRegistry::EnumName(_visualBundle->PizzaType);
    // Iterates by reference because the address of the entry is kept: _audioContainer points into
    // the config's own list. With duplicate ids the first entry wins.
    for (Sound::AudioHolderById& entry : _soundConfig->DoughMixing)
        if (!_audioContainer && entry.Id == DoughMixingSound) _audioContainer = &entry.AudioContainer;
    if (!_audioContainer) {
        FailInitialization(std::string("The ice-cream sauce stage found no DoughMixing sound \"") + DoughMixingSound +
                           "\" in the audio config");
        co_return;
    }

    _stageView = engine::Instantiate<SauceStageView>(_visualBundle->PreparingStageView);
    // A template with a plain sauce view gives an empty reference here. It is not an error yet;
    // MissingArcticData turns it into the message.
    _stageArcticView = engine::RefCast<ArcticSauceStageView>(_stageView);
    if (_stageArcticView) _stageArcticView->Initialize(*_visualBundle);
    _pizzaBoardView = engine::Instantiate<PizzaBoard>(_visualBundle->PizzaBoardView);
    if (_stageView) {
        _bowlView = _stageView->BowlView();
        _stirrerView = _stageView->StripperView;
    }
    // The check needs built views, so it comes after instantiation. What was built is only hidden
    // and its references stay set, so OnCompleteAsync has to ask the same question again.
    if (std::string missing = MissingArcticData(); !missing.empty()) {
        if (_stageView) _stageView->SetActive(false);
        if (_pizzaBoardView) _pizzaBoardView->gameObject()->SetActive(false);
        FailInitialization("The PizzaVisualBundleSauceStage of " + kind + " " + missing);
        co_return;
    }

    // The ingredients are wired only after their entrance has ended with true; a false result
    // leaves them without listeners.
    const bool shown = co_await ShowIngredientsAsync(token);
    if (!shown) co_return;
    WireIngredients();
}

// The order of the tests matters, since each one dereferences what the earlier ones found present.
// The returned words complete the caller's sentence "The PizzaVisualBundleSauceStage of ...", so
// they start with a verb.
std::string ArcticSauceStage::MissingArcticData() const {
    if (!_stageArcticView) return "needs an ArcticSauceStageView template";
    if (!_pizzaBoardView) return "needs a PizzaBoardView template with a PizzaBoard";
    if (!_bowlView || !_stirrerView || !_stageArcticView->GraterView())
        return "needs a bowl, a grater and a mixer with their components";
    // Both counts must be above zero because the mixing and grating progress is turned into an
    // index among these pictures.
    if (_bowlView->MixStagesCount() == 0 || _bowlView->SprinklingStagesCount() == 0)
        return "has a bowl without mix or sprinkling pictures";
    return {};
}

engine::Task<> ArcticSauceStage::HandleObjectDraggedOnShadowAsync(engine::Ref<Ingredient> ingredient,
                                                                  engine::Ref<Shadow> shadow,
                                                                  engine::CancellationToken token) {
    // A false result means the ingredient did not land, and the buttons and ingredients are then
    // left as they are. The check for a full bowl comes last because it looks at which ingredients
    // are still active.
    const bool landed = co_await LandIngredientAsync(ingredient, shadow, token);
    if (!landed) co_return;
    SetIngredientsInteractable(true);
    SetButtonInteractableState(true);
    _soundService->Play(_soundConfig->SauceAnyAction);
    CheckIfAllTheIngredientsInABowl();
}

// An ingredient counts as added when its object is inactive or its reference is empty. With three
// ingredients, one still active is enough to return; an empty list goes straight on to the mixer.
void ArcticSauceStage::CheckIfAllTheIngredientsInABowl() {
    for (const auto& ingredient : _ingredientsViews)
        if (ingredient && ingredient->gameObject()->activeSelf()) return;
    _stirrerView->PlayAppearAnimationAsync(_cts.Token(), 1.0f);
    _soundService->Play(_soundConfig->TurningOnMixer);
    PlayMixerMainSoundDelayed(_cts.Token()).Forget();
    // The ingredient hints are dropped before the mixer's is added, so that the child is pointed
    // only to the tool that is needed now.
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->AddDragHintByPointsWithBezier(_stirrerView->gameObject()->name,
                                                     _stirrerView->StripperDragPoint(),
                                                     _stirrerView->GetCirclePosition(), 0.0f);
}

// Left running while the child already stirs, so its result depends on what happened meanwhile. If
// the mix is finished after 3 seconds, _secondPhaseStarted is true when the 4.7 seconds are over
// and the loop is never started.
engine::Task<> ArcticSauceStage::PlayMixerMainSoundDelayed(engine::CancellationToken token) {
    engine::Ref<ArcticSauceStage> self(this);
    co_await engine::Delay(PlaybackPause, token);
    if (!self || token.IsCancellationRequested()) co_return;
    // Only while the mixer still mixes: not after the skip, nor once mixing is done.
    if (_mixingSkip || _secondPhaseStarted) co_return;
    _soundService->Play(*_audioContainer);
}

void ArcticSauceStage::HandleStirrerDragStateChanged(bool inDrag) {
    if (_secondPhaseStarted) return;  // the transition sets the buttons
    // The buttons are off while the mixer is held and come back on when it is let go.
    SetButtonInteractableState(!inDrag);
}

void ArcticSauceStage::HandleStirrerEndDrag(float mixValue) {
    // Only a release with full progress goes on: at 0.9 the mixer stays for another drag. The two
    // flags ignore a release that arrives after a skip or during the exit.
    if (mixValue < 1.0f || _secondPhaseStarted || _stageCompleted) return;
    ChangeToSecondSauceStageArcticAsync(_cts.Token()).Forget();
    _soundService->Stop(*_audioContainer);
    _soundService->Play(_soundConfig->TurningOffMixer);
}

// Has no guard of its own; both callers here test _secondPhaseStarted first. The flag is set
// before the first wait, so a second release or tap during the mixer's exit finds it set.
engine::Task<> ArcticSauceStage::ChangeToSecondSauceStageArcticAsync(engine::CancellationToken token) {
    _secondPhaseStarted = true;
    SetButtonInteractableState(false);
    engine::Ref<ArcticSauceStage> self(this);
    // From here a skip finishes the stage instead of the mixing. The buttons stay off until the
    // end of this method, so the new action cannot be tapped before the grater is ready.
    SetSkipAction(*_skipButtonView->Value, [self] {
        if (!self) return;
        self->SkipToSecondSauceStageAsync(self->_cts.Token()).Forget();
        self->_soundService->Play(self->_soundConfig->ButtonClick);
    });
    _hintServiceProxy->DisableHint();

    engine::Ref<ArcticSauceStageView> view = _stageArcticView;
    const float d = _visualBundle->DefaultAnimationDuration;
    engine::Task<> step = _stirrerView->HideAsync(token, d);
    co_await step;
    // Comparing the view with the member catches a new initialisation during the wait: it builds
    // another view, and this older run must not touch it.
    if (!self || !view || view != _stageArcticView || token.IsCancellationRequested()) co_return;
    _soundService->Play(_soundConfig->SauceAnyAction);

    // Not awaited, so the grater comes in while the bowl grows; only the bowl's scaling below
    // holds up the hints and buttons.
    view->ShowGraterAsync(token, d).Forget();
    auto& grater = *view->GraterView();
    StageSauce* base = this;  // through the virtual slots, as the sauce stage's disposal removes them
    grater.CheeseValueChanged.Add(base, &StageSauce::ChangeCheeseState);
    grater.CheeseDragComplete.Add(base, &StageSauce::CheckCheeseStateComplete);
    grater.DragStateDeterminator().DragStateChanged.Add(base, &StageSauce::HandleCheeseDragStateChanged);
    // The grater is written for a pizza; here it gets the bowl's collider as the surface to grate
    // on.
    grater.SetPizzaCollider(_bowlView->BowCollider());
    _resolver->Inject(&grater);

    step = view->ScaleBowlToSecondState(_scaleBowlInSecondStage, token);
    co_await step;
    if (!self || !view || view != _stageArcticView || token.IsCancellationRequested()) co_return;
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->AddDragHintByPointsWithBezier(grater.gameObject()->name, grater.transform(),
                                                     grater.GetHintDragPoints(), 0.0f);
    _hintServiceProxy->EnableHint();
    SetButtonInteractableState(true);
}

// Called for each change of progress, but the sound plays only when the picture changes. Moving
// within one picture's share of the progress is silent.
void ArcticSauceStage::ChangeCheeseState(float mixValue) {
    const int index = ProgressIndex(mixValue, _bowlView->SprinklingStagesCount());
    if (index != _previousCheeseStateIndex) _soundService->Play(_soundConfig->SauceAnyAction);
    _previousCheeseStateIndex = index;
    _bowlView->ShowSprinklingStage(index);
}

// A release below full progress keeps the listeners, so grating can go on. At full progress they
// are removed first, with the same base pointer and slots they were added with, so that a later
// release cannot come back here.
void ArcticSauceStage::CheckCheeseStateComplete(float mixValue) {
    if (mixValue < 1.0f) return;
    auto& grater = *_stageArcticView->GraterView();
    StageSauce* base = this;
    grater.CheeseDragComplete.Remove(base, &StageSauce::CheckCheeseStateComplete);
    grater.CheeseValueChanged.Remove(base, &StageSauce::ChangeCheeseState);
    _soundService->Stop(*_pizzaSprinkles);
    ChangeToSauceThirdStateAsync(_cts.Token()).Forget();
}

// Called by both endings before their first wait. The first caller gets true and shuts off the
// skip and the hints; the other gets false and leaves without touching the views.
bool ArcticSauceStage::BeginFinishing() {
    if (_finishing) return false;
    _finishing = true;
    _skipButtonView->Value->interactable = false;
    _skipButtonView->Value->onClick.RemoveAllListeners();
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->DisableHint();
    return true;
}

// The freezer trip, strictly one step after another. Without a backdrop its moves and the baking
// animation are left out, but the shovel still takes the bowl in and brings it back.
engine::Task<> ArcticSauceStage::ChangeToSauceThirdStateAsync(engine::CancellationToken token) {
    if (!BeginFinishing()) co_return;
    engine::Ref<ArcticSauceStage> self(this);
    engine::Ref<ArcticSauceStageView> view = _stageArcticView;
    engine::Ref<PizzaBoard> board = _pizzaBoardView;
    auto background = _backgroundModel->BackgroundView;
    const auto& bundle = *_visualBundle;
    // Each step awaits the one before; a cancelled or replaced run stops here.
    auto stopped = [&] { return !self || !view || !board || view != _stageArcticView || token.IsCancellationRequested(); };

    engine::Task<> step = view->GraterView()->HideAsync(token, bundle.DefaultAnimationDuration);
    co_await step;
    if (stopped()) co_return;
    // Brings the bowl from 1.3 back to its normal size before the shovel reaches it.
    step = view->ScaleBowlToSecondState(engine::Vector3::one, token);
    co_await step;
    if (stopped()) co_return;
    view->GraterView()->DisableGrater();
    _soundService->Play(_soundConfig->PizzaFreezing);
    step = board->MoveShovelToBowlAsync(token, bundle.ShovelMoveDuration);
    co_await step;
    if (stopped()) co_return;
    // From here the bowl hangs on the board, so the board's moves carry it into the freezer and
    // out again. This has to wait until the shovel has arrived.
    _bowlView->SetParent(board->PizzaRootTransform());
    if (background) {
        step = background->MoveToBakeAsync(token, bundle.BackgroundMoveDuration);
        co_await step;
        if (stopped()) co_return;
    }
    step = board->MovePizzaInFreezerAsync(token, bundle.PizzaMoveToBakeDuration);
    co_await step;
    if (stopped()) co_return;
    if (background) {
        step = background->PlayBakingAnimationAsync(token);
        co_await step;
        if (stopped()) co_return;
    }
    // The picture changes after the bowl has gone in and before it returns, so the bowl comes back
    // out already filled.
    _bowlView->EnableSauceFillOutStage();
    step = board->ReturnPizzaFromFreezerAsync(token, bundle.MoveDuration);
    co_await step;
    if (stopped()) co_return;
    if (background) {
        step = background->MoveToTableAsync(token, bundle.BackgroundMoveDuration);
        co_await step;
        if (stopped()) co_return;
    }
    step = board->MoveShovelBackAsync(token, bundle.ShovelMoveDuration);
    co_await step;
    if (stopped()) co_return;
    step = view->MoveBowlToSecondStatePosition(token, bundle.DefaultAnimationDuration);
    co_await step;
    if (stopped()) co_return;
    if (background) background->DisableBakeAnimation();
    // The freezing sound started before the shovel moved and covers the whole trip; completion is
    // reported only once the bowl is in place.
    _soundService->Stop(_soundConfig->PizzaFreezing);
    ReportCompletion();
}

// Does at once what dragging and stirring would have done. The ingredients lose their listeners
// before they are hidden, so no drag in progress can still be handled as a landing.
engine::Task<> ArcticSauceStage::SkipStageMixingIngredientsAsync(engine::CancellationToken token) {
    if (_secondPhaseStarted) co_return;
    SetButtonInteractableState(false);
    _skipButtonView->Value->onClick.RemoveAllListeners();
    for (const auto& ingredient : _ingredientsViews) {
        if (!ingredient) continue;
        UnsubscribeIngredient(*ingredient);
        ingredient->gameObject()->SetActive(false);
    }
    _bowlView->ShowMixFullStage();
    // Tells a waiting PlayMixerMainSoundDelayed not to start the loop after this skip.
    _mixingSkip = true;
    engine::Debug::Log("skip mixing stage");
    // Both sounds are faded because the skip can come while the switch-on sound still plays or
    // after the loop has taken over.
    _soundService->StopWithFade(*_audioContainer);
    _soundService->StopWithFade(_soundConfig->TurningOnMixer);
    engine::Task<> changing = ChangeToSecondSauceStageArcticAsync(token);
    co_await changing;
}

// Ends the grating phase with the filled bowl but no freezer. The shrinking is not awaited, so the
// bowl shrinks and moves together, unlike in the freezer ending.
engine::Task<> ArcticSauceStage::SkipToSecondSauceStageAsync(engine::CancellationToken token) {
    if (!BeginFinishing()) co_return;
    SetButtonInteractableState(false);
    engine::Ref<ArcticSauceStage> self(this);
    engine::Ref<ArcticSauceStageView> view = _stageArcticView;
    const float d = _visualBundle->DefaultAnimationDuration;
    engine::Task<> step = view->GraterView()->HideAsync(token, d);
    co_await step;
    if (!self || !view || view != _stageArcticView || token.IsCancellationRequested()) co_return;
    view->GraterView()->DisableGrater();
    _bowlView->EnableSauceFillOutStage();
    view->ScaleBowlToSecondState(engine::Vector3::one, token).Forget();
    step = view->MoveBowlToSecondStatePosition(token, d);
    co_await step;
    if (!self || !view || view != _stageArcticView || token.IsCancellationRequested()) co_return;
    ReportCompletion();
}

// Contains no wait, so the next stage finds everything hidden as soon as this returns.
engine::Task<> ArcticSauceStage::OnCompleteAsync(engine::CancellationToken) {
    _stageCompleted = true;
    _skipButtonView->Value->interactable = false;
    _skipButtonView->Value->onClick.RemoveAllListeners();
    // After a failed start the bowl or the mixer may be empty, and the lines below use them
    // without a test.
    if (!_stageArcticView || !MissingArcticData().empty()) co_return;  // nothing playable was built
    _pizzaSprinkles = &PizzaSprinklesHolder();
    _soundService->Stop(*_pizzaSprinkles);
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->DisableHint();
    // The bowl is moved under the board, so hiding the board hides it too, whichever ending left
    // it where it was.
    _bowlView->SetParent(_pizzaBoardView->transform());
    _stirrerView->gameObject()->SetActive(false);
    for (const auto& ingredient : _ingredientsViews)
        if (ingredient) ingredient->gameObject()->SetActive(false);
    _soundService->Play(_soundConfig->ObjectDisappearance);
    _stageArcticView->SetActive(false);
    _pizzaBoardView->gameObject()->SetActive(false);
}

void ArcticSauceStage::CustomDispose() {
    // The loop is stopped before the base class releases the run. The tests cover a stage that was
    // never initialised or whose "Mixer" entry was not found.
    if (_isInitialized && _soundService && _audioContainer) _soundService->Stop(*_audioContainer);
    StageSauce::CustomDispose();
}

}  // namespace PizzaGame::Controllers
