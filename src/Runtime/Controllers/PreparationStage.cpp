/*
 * Runs the stage where ingredients are dragged onto matching outlines, poured into a bowl and then
 * mixed by a stirrer. Initialisation opens a run, builds the views, wires their events and
 * registers one drag hint per active ingredient. A drop on the right outline starts an
 * asynchronous pour; once no ingredient object is active the stirrer appears, and its progress
 * picks the picture in the bowl. Finishing the mix and pressing skip share the flag
 * _stageCompleted, so a run reports completion at most once. Asynchronous work of a run takes its
 * token from _cts, which BeginRun renews and both OnCompleteAsync and CustomDispose cancel.
 */
#include "Runtime/Controllers/PreparationStage.h"

#include <functional>
#include <string>

#include "Runtime/Utils/CancellationSources.h"
#include "Runtime/Utils/ItemDragController.h"
#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Controllers {

using Views::PreparingStage::PreparationStageView;
using Views::PreparingStage::PreparingStageBowl;

void PreparationStage::Inject(engine::IObjectResolver& resolver) {
    BaseStage::Inject(resolver);
    _lifetimeScope = resolver.Resolve<engine::LifetimeScope>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _pizzaHintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _homeButtonView = resolver.Resolve<::Views::HomeButton>();
    _backgroundModel = resolver.Resolve<Models::GameBackgroundModel>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _gameplayConfig = resolver.Resolve<Configs::PizzaGameConfig>();
    _resolver = resolver.Resolve<engine::IObjectResolver>();
    _mainCamera = resolver.Resolve<Views::MainCameraHolder>();
    _skipButtonView = resolver.Resolve<Views::SkipButton>();
}

engine::Ref<Configs::BasePizzaVisualBundle> PreparationStage::GetVisualBundle() {
    return _visualConfig->GetVisualBundle<Configs::PizzaPrepareStageVisualBundle>(
        _gameplayConfig->PizzaType, Configs::PizzaPreparationStages::PreparingStage);
}

// Runs through without waiting and ignores the token it is given; later work uses the run's own
// source. The order matters: wiring and hints read the views and shadows that CreateStageViews
// makes, and those come from the bundle fetched at the end of BeginRun.
engine::Task<> PreparationStage::OnInitializationAsync(engine::CancellationToken) {
    BeginRun();
    SetButtonsInteractable(true);
    CreateStageViews();
    WireStageViews();
    RegisterHintActions();
    _pizzaHintServiceProxy->EnableHint();
    co_return;
}

// Resets the state that belongs to one run. Setting _isInitialized and clearing _runReleased lets
// CustomDispose do its work once for this run, and the renewed source gives the run a token that
// an earlier cancel has not touched.
void PreparationStage::BeginRun() {
    _isInitialized = true;
    _runReleased = false;
    Utils::RenewSource(_cts);
    _stageCompleted = false;
    _objectsInDragCount = 0;

    _backgroundModel->CreateBackground(_gameplayConfig->BackgroundView, _lifetimeScope->transform());
    _backgroundModel->BackgroundView->EnableFrontBackground();

    _skipButtonView->SetActive(true);
    _homeButtonView->SetActive(true);

    engine::Ref<PreparationStage> self(this);
    // The button can outlive the stage, so the action holds a Ref and checks it before touching
    // any member.
    SetSkipAction(*_skipButtonView->Value, [self] {
        if (!self) return;
        self->SkipStage();
        self->_soundService->Play(self->_soundConfig->ButtonClick);
    });

    _visualBundle = engine::RefCast<Configs::PizzaPrepareStageVisualBundle>(GetVisualBundle());
}

void PreparationStage::CreateStageViews() {
    _stageView =
        engine::Instantiate<PreparationStageView>(_visualBundle->PreparingStageView, _lifetimeScope->transform());
    _bowlView = _stageView->BowlView;
    _stirrerView = _stageView->PreparingStageStirrerView;
    _canCompleteTheStage = false;

    _ingredientsViews = CreateViews<Ingredient>(_visualBundle->IngredientsStageOne, _stageView->transform());
    _shadowViews = CreateViews<Shadow>(_visualBundle->IngredientsShadowsStageOne, _stageView->transform());
    _stageView->SetIngredientsPositions(_ingredientsViews);
    _stageView->SetShadowsPositions(_shadowViews);
    // Outlines start hidden and appear one at a time, when the ingredient with the same Id is
    // picked up.
    for (const auto& shadow : _shadowViews) shadow->SetActive(false);
}

// Connects the views to the handlers. Each subscription made here has its counterpart in
// Unsubscribe, so a new one needs a matching removal there.
void PreparationStage::WireStageViews() {
    auto dragController = _resolver->Resolve<Utils::ItemDragController>();
    _resolver->Inject(_stirrerView.get());
    dragController->SetDraggableObjects(_ingredientsViews);

    for (const auto& ingredient : _ingredientsViews) {
        ingredient->OnEndDragEvent.Add(this, &PreparationStage::HandleIngredientEndDrag);
        ingredient->OnBeginDragEvent.Add(this, &PreparationStage::HandleIngredientBeginDrag);
    }
    _stirrerView->StirrerPrepared.Add(this, &PreparationStage::PlayStirrerSound);
    _stirrerView->MixValueChanged.Add(this, &PreparationStage::HandleMixAction);
    _stirrerView->EndDrag.Add(this, &PreparationStage::HandleStirrerEndDrag);
    _stirrerView->DragStateDeterminator().DragStateChanged.Add(this, &PreparationStage::HandleStirrerDragStateChanged);
}

// Admits one drag at a time: a second begin is ignored while the count is above zero. From here
// until the ingredient has flown home or been poured, the buttons are off and the other
// ingredients cannot be dragged.
void PreparationStage::HandleIngredientBeginDrag(PointerData, Utils::DraggableItemView* item) {
    if (!item->CanBeDragged || _objectsInDragCount > 0) return;
    auto* ingredient = dynamic_cast<Ingredient*>(item);
    if (!ingredient) return;
    ++_objectsInDragCount;
    _pizzaHintServiceProxy->ItemDragStart();
    SetButtonsInteractable(false);
    // Switches off the held ingredient's collider too, so that the ray cast at the release can
    // meet the outline beneath it rather than the ingredient.
    SetActiveIngredientsCollider(false);
    StopIngredientsDragExcept(item);
    SetActiveShadow(*ingredient, true);
    item->SetScale(_visualConfig->DragScale);
    // The same amount is taken off again once the ingredient reaches its outline or, after a miss,
    // on its way home. Changing one side alone would leave the sorting shifted after each drag.
    item->IncreaseSortings(_visualConfig->DragSortingLayer);
}

// Ends the drag in one of two ways: over the outline with the ingredient's own Id it starts the
// pour, anywhere else the ingredient travels back and input reopens on arrival.
void PreparationStage::HandleIngredientEndDrag(PointerData pointer, Utils::DraggableItemView* item) {
    // InDrag stays set until the frame is over, so a focus change and the real
    // release in the next frame both arrive with it; only the first ends the drag.
    if (!item->CanBeDragged || !item->InDrag || _objectsInDragCount == 0) return;
    auto* ingredient = dynamic_cast<Ingredient*>(item);
    if (!ingredient) return;
    --_objectsInDragCount;
    _pizzaHintServiceProxy->ItemDragComplete();

    const engine::Camera& camera = *_mainCamera->Value();
    // Casts a ray from the release point on screen through the holder's camera. Hitting nothing,
    // or something that is no Shadow, leaves the outline null and counts as a miss, as does an
    // outline with another Id.
    engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(
        camera.ScreenPointToRay(engine::Vector3(pointer->position.x, pointer->position.y, 0.0f)));
    Shadow* outline = hit.collider ? hit.collider->GetComponent<Shadow>() : nullptr;

    if (outline && outline->Id == ingredient->Id) {
        HandleObjectDraggedOnShadowAsync(engine::Ref<Ingredient>(ingredient), engine::Ref<Shadow>(outline),
                                         _cts.Token())
            .Forget();
        // This is the key RegisterHintActions used, since both Ids are equal here; the hint for a
        // placed ingredient must not come up again.
        _pizzaHintServiceProxy->RemoveHintAction(outline->Id);
        _pizzaHintServiceProxy->OnRightAction();
        PlaySoundOfAction();
    } else {
        SetActiveShadow(*ingredient, false);
        _pizzaHintServiceProxy->OnWrongAction();
        engine::Ref<PreparationStage> self(this);
        engine::Ref<Ingredient> target(ingredient);
        const int sorting = _visualConfig->DragSortingLayer;
        // Runs when the flight home completes. Until then the colliders, the other ingredients and
        // the buttons stay off, so no new drag can start while this one is still returning.
        auto restore = [self, target] {
            if (!self || !target) return;
            target->SetActiveCollider(true);
            self->SetActiveIngredientsCollider(true);
            self->SetActiveIngredientsDrag(true);
            self->SetButtonsInteractable(true);
        };
        const engine::Vector2 home = ingredient->GetInitPosition();
        // A positive offset gives a return in two legs, first above the home position and then
        // down onto it. With home y 2 and offset 0.5 the ingredient goes to 2.5, drops its raised
        // sorting there, and then sinks to 2. Otherwise it flies straight home and the sorting is
        // lowered on arrival.
        if (ingredient->InitPositionYOffset > 0.0f) {
            ingredient->MoveTo(home.x, home.y + ingredient->InitPositionYOffset).OnComplete([target, sorting, restore] {
                if (!target) return;
                target->DecreaseSortings(sorting);
                target->MoveToInitPosition().OnComplete(restore);
            });
        } else {
            ingredient->MoveToInitPosition().OnComplete([target, sorting, restore] {
                if (!target) return;
                target->DecreaseSortings(sorting);
                restore();
            });
        }
    }
    // Applies to hits and misses alike, right after the movement has been started rather than when
    // it ends.
    item->ResetScale();
}

// Moves the ingredient onto its outline, plays its pouring animation and then reopens input. The
// ingredient and the token are checked after each wait, because the view may be gone or the run
// cancelled by then; in that case the rest is dropped and input stays closed.
engine::Task<> PreparationStage::HandleObjectDraggedOnShadowAsync(engine::Ref<Ingredient> ingredient,
                                                                  engine::Ref<Shadow> outline,
                                                                  engine::CancellationToken token) {
    outline->SetActive(false);
    SetActiveIngredientsCollider(false);
    const engine::Vector3 onOutline = outline->transform()->position();
    engine::Tweener move = ingredient->MoveTo(onOutline.x, onOutline.y);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
    if (!ingredient || token.IsCancellationRequested()) co_return;

    _soundService->PlayById(ingredient->Id, _soundConfig->PreparingStageObjectAnimationSounds, false);
    ingredient->DecreaseSortings(_visualConfig->DragSortingLayer);
    engine::Ref<PreparingStageBowl> bowl = _bowlView;
    std::string id = ingredient->Id;
    // Named, not a temporary of the co_await expression: the action must outlive the wait.
    std::function<void()> showInBowl = [bowl, id] {
        if (bowl) bowl->SetActiveIngredient(id);
    };
    engine::Task<> pouring = ingredient->PlayAnimationAsync(token, std::move(showInBowl));
    co_await pouring;
    if (!ingredient || token.IsCancellationRequested()) co_return;

    SetActiveIngredientsCollider(true);
    SetActiveIngredientsDrag(true);
    SetButtonsInteractable(true);
    // Comes after the animation, because the check goes by which ingredient objects are still
    // active.
    CheckIfAllTheIngredientsInABowl();
}

// An ingredient counts as used once its object is inactive or gone. With three ingredients and one
// still active nothing happens; when none is active the stirrer comes in.
void PreparationStage::CheckIfAllTheIngredientsInABowl() {
    for (const auto& ingredient : _ingredientsViews)
        if (ingredient && ingredient->gameObject()->activeSelf()) return;
    if (!_stirrerView) return;
    engine::Ref<PreparationStage> self(this);
    _stirrerView
        ->PlayAppearAnimationAsync(
            [self] {
                if (self) self->_soundService->Play(self->_soundConfig->TurningOnMixer);
            },
            _cts.Token())
        .Forget();
}

// Hands over from the switch-on sound to the mixing sound by fading one out and the other in.
void PreparationStage::PlayStirrerSound() {
    _soundService->StopWithFade(_soundConfig->TurningOnMixer);
    _soundService->PlayWithFadeAsync(DoughMixingHolder(), 0.5f).Forget();
}

// Mixing sound follows the hand: it starts when the stirrer begins to move and stops when it
// rests. Stirrers without AudioRepeatPlayback are left alone here.
void PreparationStage::HandleStirrerDragStateChanged(bool moving) {
    if (!_stirrerView || !_stirrerView->AudioRepeatPlayback) return;
    if (moving) {
        _soundService->PlayById(_visualBundle->DoughMixingSoundID, _soundConfig->DoughMixing, false);
        return;
    }
    Sound::AudioHolder& holder = DoughMixingHolder();
    _audioContainer = &holder;
    _soundService->Stop(holder);
}

// Maps progress onto an index from 0 to count - 1 by rounding to the nearest stage; count must be
// at least 1. With 5 stages, 0.6 gives 2.4 and so index 2, while 0.9 gives 3.6 and so index 4,
// which means the last stage is reached before progress is 1.
int PreparationStage::MixStageIndex(float progress, int count) {
    return engine::Mathf::RoundToInt(engine::Mathf::Clamp01(progress) * static_cast<float>(count - 1));
}

void PreparationStage::HandleMixAction(float progress) {
    const int count = _bowlView->MixStagesCount();
    const int index = MixStageIndex(progress, count);
    _bowlView->ShowMixStageByIndex(index);
    // Once set, this stays set for the run, even if progress falls again. It does not complete the
    // stage by itself: that waits for the stirrer to be let go.
    if (index == count - 1) _canCompleteTheStage = true;
}

void PreparationStage::HandleStirrerEndDrag() { CheckIfCanCompleteTheStage(); }

// Called at each release of the stirrer. Taking _stageCompleted before the asynchronous part
// starts keeps a second release, or a skip during the mixer's exit, from completing the stage
// again.
void PreparationStage::CheckIfCanCompleteTheStage() {
    if (!_canCompleteTheStage || _stageCompleted) return;
    _stageCompleted = true;
    InvokeStageCompletedAsync(_cts.Token()).Forget();
}

// Silences the mixing, lets the stirrer leave and then reports the completion. If the run is
// cancelled or the stirrer disappears during the exit, no report is made.
engine::Task<> PreparationStage::InvokeStageCompletedAsync(engine::CancellationToken token) {
    _pizzaHintServiceProxy->DisableHint();
    _skipButtonView->Value->interactable = false;
    Sound::AudioHolder& holder = DoughMixingHolder();
    _audioContainer = &holder;
    _soundService->Stop(holder);

    engine::Ref<PreparationStage> self(this);
    engine::Ref<Views::PreparingStage::PreparingStageStirrer> stirrer = _stirrerView;
    std::function<void()> mixerOff = [self] {
        if (self) self->_soundService->Play(self->_soundConfig->TurningOffMixer);
    };
    engine::Task<> hiding = stirrer->HideAsync(std::move(mixerOff), token);
    co_await hiding;
    if (!stirrer || token.IsCancellationRequested()) co_return;
    _gameModel->InvokeStageCompleted(_visualBundle->PizzaType);
}

// Reports completion at once, without the stirrer's exit. It does nothing when the mix has already
// finished the stage.
void PreparationStage::SkipStage() {
    if (_stageCompleted) return;
    _stageCompleted = true;
    _gameModel->InvokeStageCompleted(_visualBundle->PizzaType);
}

// Closes the stage: ends the run's own work, shuts off hints, buttons and drags, then waits for
// the view to hide. That wait uses the token passed in, since the run's own source has just been
// cancelled.
engine::Task<> PreparationStage::OnCompleteAsync(engine::CancellationToken token) {
    // What the run still has under way ends here: a mixer still coming in after
    // a skip would otherwise register its hint and start its loop in the next stage.
    if (!_cts.IsDisposed()) _cts.Cancel();
    _pizzaHintServiceProxy->RemoveAllHintAction();
    _pizzaHintServiceProxy->DisableHint();
    _skipButtonView->Value->interactable = false;
    _homeButtonView->Button->interactable = false;
    _skipButtonView->Value->onClick.RemoveAllListeners();
    _soundService->Play(_soundConfig->ObjectDisappearance);
    if (_stirrerView) _stirrerView->StopDrag();
    for (const auto& ingredient : _ingredientsViews) {
        if (!ingredient) continue;
        ingredient->StopDrag();
        ingredient->CanBeDragged = false;
    }
    engine::Ref<PreparationStageView> view = _stageView;
    // The local handle is checked after the wait because the view may be destroyed while it hides.
    co_await view->HideStageAsync(token);
    if (view) view->SetActive(false);
}

// Does nothing before the first initialisation or on a repeated call within one run; BeginRun arms
// it again.
void PreparationStage::CustomDispose() {
    if (!_isInitialized || _runReleased) return;
    _runReleased = true;
    if (_resolver) _resolver->Dispose();
    Unsubscribe();
    Utils::CancelAndDispose(_cts);
}

// Skips views that are already gone, so it can run after the stage's objects have been destroyed.
void PreparationStage::Unsubscribe() {
    for (const auto& handle : _ingredientsViews) {
        Ingredient* ingredient = handle.get();
        if (!ingredient) continue;
        ingredient->OnEndDragEvent.Remove(this, &PreparationStage::HandleIngredientEndDrag);
        ingredient->OnBeginDragEvent.Remove(this, &PreparationStage::HandleIngredientBeginDrag);
    }
    if (auto* stirrer = _stirrerView.get()) {
        stirrer->DragStateDeterminator().DragStateChanged.Remove(this,
                                                                 &PreparationStage::HandleStirrerDragStateChanged);
        stirrer->MixValueChanged.Remove(this, &PreparationStage::HandleMixAction);
        stirrer->EndDrag.Remove(this, &PreparationStage::HandleStirrerEndDrag);
        stirrer->StirrerPrepared.Remove(this, &PreparationStage::PlayStirrerSound);
    }
}

// Ties each active ingredient to its outline under the ingredient's Id. An active ingredient
// without an outline throws, which ends the initialisation before the hints are enabled, so the
// bundle's two lists must match by Id.
void PreparationStage::RegisterHintActions() {
    for (const auto& ingredient : _ingredientsViews) {
        if (!ingredient->gameObject()->activeSelf()) continue;
        Shadow* outline = FindShadow(ingredient->Id);
        if (!outline) throw engine::NoMatchingElement();
        _pizzaHintServiceProxy->AddDragHintAction(ingredient->Id, ingredient->transform(), outline->transform());
    }
}

void PreparationStage::PlaySoundOfAction() {
    const bool robot = _visualBundle->PizzaType == Configs::PizzaKind::Robot;
    _soundService->Play(robot ? _soundConfig->PreparingAnyActionRobot : _soundConfig->PreparingAnyAction);
}

// Returns the first outline with this Id, or null. Hidden outlines are found as well, which the
// start of a drag relies on to show one.
PreparationStage::Shadow* PreparationStage::FindShadow(const std::string& id) const {
    for (const auto& shadow : _shadowViews)
        if (shadow && shadow->Id == id) return shadow.get();
    return nullptr;
}

void PreparationStage::SetActiveShadow(const Ingredient& ingredient, bool active) {
    if (Shadow* outline = FindShadow(ingredient.Id)) outline->SetActive(active);
}

void PreparationStage::SetButtonsInteractable(bool state) {
    _homeButtonView->Button->interactable = state;
    _skipButtonView->Value->interactable = state;
}

void PreparationStage::SetActiveIngredientsCollider(bool state) {
    for (const auto& ingredient : _ingredientsViews)
        if (ingredient) ingredient->SetActiveCollider(state);
}

void PreparationStage::SetActiveIngredientsDrag(bool state) {
    for (const auto& ingredient : _ingredientsViews)
        if (ingredient) ingredient->CanBeDragged = state;
}

// Bars the other ingredients while one is held; SetActiveIngredientsDrag(true) lifts the bar after
// the return or the pour. The held one keeps CanBeDragged, without which its own end handler would
// return early.
void PreparationStage::StopIngredientsDragExcept(const Utils::DraggableItemView* item) {
    for (const auto& ingredient : _ingredientsViews) {
        if (!ingredient || ingredient.get() == item) continue;
        ingredient->StopDrag();
        ingredient->CanBeDragged = false;
    }
}

// Finds the sound entry whose Id the bundle names and returns a reference into the config's list,
// not a copy, so _audioContainer can keep its address. An Id missing from the list throws.
Sound::AudioHolder& PreparationStage::DoughMixingHolder() const {
    for (Sound::AudioHolderById& entry : _soundConfig->DoughMixing)
        if (entry.Id == _visualBundle->DoughMixingSoundID) return entry.AudioContainer;
    throw engine::NoMatchingElement();
}

}  // namespace PizzaGame::Controllers
