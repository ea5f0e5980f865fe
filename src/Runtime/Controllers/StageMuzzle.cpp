/*
 * Lets the player drag face parts onto their outlines, and reports completion when the last part
 * is down or the skip button is pressed, whichever comes first. Initialisation builds and checks
 * the views before it subscribes any drag handler; from then on events drive the stage. The begin
 * handler locks the other parts and the buttons, the end handler sends the part to its outline or
 * back home, and the lock is lifted when that movement has finished. Parts, outlines, tray points
 * and hints are matched by Id.
 */
#include "Runtime/Controllers/StageMuzzle.h"

#include <exception>
#include <set>

#include "Runtime/Utils/CancellationSources.h"
#include "Runtime/Utils/DropTarget.h"
#include "Runtime/Utils/ItemDragController.h"
#include "Runtime/Utils/TweenExtensions.h"
#include "Runtime/Utils/ViewLists.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Controllers {

using Views::MuzzleStage::MuzzleStageView;

void StageMuzzle::Inject(engine::IObjectResolver& resolver) {
    BaseStage::Inject(resolver);
    _backgroundModel = resolver.Resolve<Models::GameBackgroundModel>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _homeButtonView = resolver.Resolve<::Views::HomeButton>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _gameplayConfig = resolver.Resolve<Configs::PizzaGameConfig>();
    _resolver = resolver.Resolve<engine::IObjectResolver>();
    _mainCamera = resolver.Resolve<Views::MainCameraHolder>();
    _skipButtonView = resolver.Resolve<Views::SkipButton>();
}

engine::Ref<Configs::BasePizzaVisualBundle> StageMuzzle::GetVisualBundle() {
    return _visualConfig->GetVisualBundle(_gameplayConfig->PizzaType, Configs::PizzaPreparationStages::MuzzleStage);
}

engine::Task<> StageMuzzle::OnInitializationAsync(engine::CancellationToken token) {
    // What a run changes is set back, because the same stage object is initialised again when the
    // player returns to it. The views are cleared before the checks, so an early return leaves
    // nothing of the run before for the exit to animate.
    _isInitialized = true;
    _runReleased = false;
    _stageCompleted = false;
    _playable = false;
    _objectsInDragCount = 0;
    // Work started by a drop runs under this source; the opening and the exit use the token handed
    // in by the caller.
    Utils::RenewSource(_cts);
    _stageView = nullptr;
    _ingredientsView = nullptr;
    _visualBundle = nullptr;
    _ingredientsViews.clear();
    _shadowViews.clear();

    engine::Ref<StageMuzzle> self(this);
    auto& skip = *_skipButtonView->Value;
    skip.interactable = false;
    // Bound before any content is looked up, so skipping can still end the stage when one of the
    // checks below fails.
    SetSkipAction(skip, [self] {
        if (!self) return;
        self->_soundService->Play(self->_soundConfig->ButtonClick);
        self->Complete();
    });

    if (_backgroundModel->BackgroundView) _backgroundModel->BackgroundView->EnableTopDownBackground();
    else engine::Debug::LogWarning("The face stage found no backdrop: the first stage of the pizza makes it");

    // An exception from the lookup is logged and then treated like a missing bundle, so the stage
    // falls into its skip-only state instead of throwing out of the initialisation.
    try {
        _visualBundle = engine::RefCast<Configs::PizzaMuzzleStageVisualBundle>(GetVisualBundle());
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
    if (!_visualBundle) {
        FailInitialization("The face stage of " + engine::TypeRegistry::EnumName(_gameplayConfig->PizzaType) +
                           " has no PizzaMuzzleStageVisualBundle");
        co_return;
    }
    const std::string kind = engine::TypeRegistry::EnumName(_visualBundle->PizzaType);

    const engine::Prefab* pizzaTemplate =
        Configs::PizzaTemplateFor(_visualBundle->PizzaByTypesAnimals, _gameModel->CurrentShapeType);
    if (!pizzaTemplate) {
        FailInitialization("The PizzaMuzzleStageVisualBundle of " + kind + " has no pizza for the shape " +
                           engine::TypeRegistry::EnumName(_gameModel->CurrentShapeType));
        co_return;
    }

    _stageView = engine::Instantiate<MuzzleStageView>(_visualBundle->MuzzleStageView);
    if (!_stageView) {
        FailInitialization("The PizzaMuzzleStageVisualBundle of " + kind + " needs a MuzzleStageView template");
        co_return;
    }
    _stageView->Initialize(*pizzaTemplate, *_visualBundle);
    _ingredientsView = _stageView->IngredientsView();
    _ingredientsViews = CreateViews<Part>(_visualBundle->MuzzleIgredients, _stageView->transform());
    _shadowViews = CreateViews<Shadow>(_visualBundle->MuzzleShadows, _stageView->transform());
    // The checks come before the positions are set and the handlers added, since those steps use
    // the parts, shadows and tray without testing them for null.
    if (std::string missing = MissingViewData(); !missing.empty()) {
        _stageView->SetActive(false);
        FailInitialization("The PizzaMuzzleStageVisualBundle of " + kind + " " + missing);
        co_return;
    }
    _playable = true;

    _ingredientsView->SetIngredientsPositions(_ingredientsViews);
    _stageView->SetShadowsPositions(_shadowViews);
    for (const auto& shadow : _shadowViews) shadow->SetActive(false);

    _soundService->Play(_soundConfig->ObjectAppearance);
    engine::Ref<MuzzleStageView> view = _stageView;
    engine::Task<> showing = view->ShowStage(token, DefaultAnimationDuration);
    co_await showing;
    // The view can be destroyed, or replaced by a newer run, during the wait; that run does its
    // own wiring.
    if (!view || view != _stageView) co_return;

    // The controller gets the parts before the stage subscribes, so its begin and end handlers run
    // first. HandleIngredientEndDrag reads InDrag and depends on this order.
    _resolver->Resolve<Utils::ItemDragController>()->SetDraggableObjects(_ingredientsViews);
    SetButtonInteractableState(true);
    _ingredientsView->InitializeIngredientsPosition(_ingredientsViews);
    for (const auto& part : _ingredientsViews) {
        part->OnEndDragEvent.Add(this, &StageMuzzle::HandleIngredientEndDrag);
        part->OnBeginDragEvent.Add(this, &StageMuzzle::HandleIngredientBeginDrag);
    }
    _hintServiceProxy->EnableHint();
    InitializeHintIngredientActions();
}

// Returns the first defect as the end of a sentence, or an empty string when there is none. The
// null tests come first so that the later loop can read the Ids and query the tray.
std::string StageMuzzle::MissingViewData() const {
    if (!_ingredientsView || !_stageView->PizzaView())
        return "needs a tray and a pizza with their components";
    for (const auto& part : _ingredientsViews)
        if (!part) return "has a face part template without its MuzzleViewBase";
    for (const auto& shadow : _shadowViews) {
        if (!shadow) return "has a shadow template without its ShadowViewMuzzleStage";
        if (!_ingredientsView->HasShadowPoint(shadow->Id)) return "has no tray point for the shadow " + shadow->Id;
    }
    std::set<std::string> ids;
    for (const auto& part : _ingredientsViews) {
        // Shadows, tray points and hints are found by Id, so two parts with the same one would
        // share a shadow and a hint key.
        if (!ids.insert(part->Id).second) return "has two face parts with the Id " + part->Id;
        if (!FindShadow(part->Id)) return "has no shadow for the face part " + part->Id;
        if (!_ingredientsView->HasWaitingPoint(part->Id)) return "has no tray point for the face part " + part->Id;
        if (!_ingredientsView->HasPicture(part->Id)) return "has no face picture for the part " + part->Id;
    }
    return {};
}

void StageMuzzle::FailInitialization(const std::string& error) {
    engine::Debug::LogError(error + "; only the skip button ends the stage");
    // The usual place that enables the buttons, after the opening animation, is not reached on
    // this path.
    SetButtonInteractableState(true);
}

void StageMuzzle::Complete() {
    if (_stageCompleted) return;
    _stageCompleted = true;
    // The bundle is null when the player skips after a failed lookup; the pizza kind then comes
    // from the game config.
    _gameModel->InvokeStageCompleted(_visualBundle ? _visualBundle->PizzaType : _gameplayConfig->PizzaType);
}

void StageMuzzle::HandleIngredientBeginDrag(PointerData, Utils::DraggableItemView* view) {
    // One part at a time: the count moves only between 0 and 1, and a second finger's begin is
    // ignored while it is 1.
    if (_objectsInDragCount > 0) return;
    auto* part = dynamic_cast<Part*>(view);
    if (!part) return;
    ++_objectsInDragCount;
    SetButtonInteractableState(false);
    _hintServiceProxy->ItemDragStart();
    ActivateReplacementMuzzle(*part);
    SetActiveShadow(*part, true);
    SetIngredientsInteractable(false);
    view->SetSorting(_visualConfig->DragSortingLayer);
    view->SetScale(_visualConfig->DragScale);
    // The lock above covers the whole list, the held part included, so this part has to be
    // released from it again.
    view->CanBeDragged = true;
}

void StageMuzzle::HandleIngredientEndDrag(PointerData eventData, Utils::DraggableItemView* view) {
    // InDrag stays set until the frame is over, so a focus change and the real
    // release in the next frame both arrive with it; only the first ends the drag.
    if (!view->InDrag || _objectsInDragCount == 0) return;
    auto* part = dynamic_cast<Part*>(view);
    if (!part) return;
    --_objectsInDragCount;
    _hintServiceProxy->ItemDragComplete();

    Shadow* target = Utils::LastHitWith<Shadow>(*_mainCamera->Value(), *eventData);

    // A release over nothing, or over an outline with another Id, counts as a wrong drop.
    if (target && target->Id == part->Id) {
        HandleObjectDraggedOnShadowAsync(engine::Ref<Part>(part), engine::Ref<Shadow>(target), _cts.Token()).Forget();
        _hintServiceProxy->RemoveHintAction(target->Id);
        _hintServiceProxy->OnRightAction();
    } else {
        SetActiveShadow(*part, false);
        _hintServiceProxy->OnWrongAction();
        engine::Ref<StageMuzzle> self(this);
        engine::Ref<Part> home(part);
        // Parts and buttons stay locked until the part is home, so no new drag starts during the
        // flight. The Refs are tested because the tween can outlive the stage or the part.
        part->MoveToInitPosition().OnComplete([self, home] {
            if (!self || !home) return;
            home->SetActiveCollider(true);
            home->ResetSorting();
            self->SetIngredientsInteractable(true);
            self->SetButtonInteractableState(true);
            ActivateInitialMuzzle(*home);
        });
    }
    // Reached for both outcomes as soon as the movement has been started, so the part does not
    // wait for its arrival to lose the drag scale.
    view->ResetScale();
}

// Moves the part to its outline, then shows it through the tray and plays its landing. The buttons
// have been locked since the drag began and are freed only after the landing, so a skip cannot cut
// in between.
engine::Task<> StageMuzzle::HandleObjectDraggedOnShadowAsync(engine::Ref<Part> part, engine::Ref<Shadow> shadow,
                                                             engine::CancellationToken token) {
    shadow->SetActive(false);
    SetIngredientsInteractable(false);
    const engine::Vector3 onShadow = shadow->transform()->position();
    engine::Tweener move = part->MoveTo(onShadow.x, onShadow.y);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
    engine::Ref<Views::MuzzleStage::IngredientsViewMuzzleStage> tray = _ingredientsView;
    if (!part || !tray) co_return;

    if (part->NeedToPlayAnimationSound)
        _soundService->PlayById(part->Id, _soundConfig->SauceStageObjectAnimationSounds, false);
    tray->SetActiveIngredient(part->Id);
    // Read before the landing, so that nothing after the wait touches the part; the check that
    // follows covers only the tray.
    const bool placingSound = part->NeedToPlayCookingSound();
    engine::Task<> landing = part->SetIngredientAsync(token);
    co_await landing;
    if (!tray) co_return;

    if (placingSound) _soundService->Play(_soundConfig->DecorPlacing);
    SetIngredientsInteractable(true);
    SetButtonInteractableState(true);
    CheckIfAllTheIngredientsOnPizza();
}

void StageMuzzle::CheckIfAllTheIngredientsOnPizza() {
    // A part whose object is still active has not been placed. With three parts, a single active
    // one is enough to return, so the landing must leave its part inactive for the stage to end.
    for (const auto& part : _ingredientsViews)
        if (part && part->gameObject()->activeSelf()) return;
    _hintServiceProxy->RemoveAllHintAction();
    Complete();
}

engine::Task<> StageMuzzle::OnCompleteAsync(engine::CancellationToken token) {
    auto& skip = *_skipButtonView->Value;
    skip.interactable = false;
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->DisableHint();
    engine::Ref<MuzzleStageView> view = _stageView;
    // _playable is set only after the view checks have passed. Without it, the exit after a failed
    // initialisation could reach a pizza or tray that does not exist.
    if (view && _playable) {
        view->PizzaView()->SetFinalStateImmediately();
        _ingredientsView->gameObject()->SetActive(false);
        for (const auto& part : _ingredientsViews)
            if (part) part->gameObject()->SetActive(false);
        _soundService->Play(_soundConfig->ObjectDisappearance);
        // Not awaited: the hiding runs alongside the pizza's move, and the exit waits only for the
        // move.
        view->HideIngredientsAsync(token, 0.0f).Forget();
        engine::Task<> moving = engine::WhenAll(view->MovePizzaToFinalStagePositionAsync(token, DefaultAnimationDuration));
        co_await moving;
    }
    if (view) view->SetActive(false);
    // The button may have gone during the wait above. If it is still there, it loses this stage's
    // action and is left enabled.
    if (!_skipButtonView) co_return;
    _skipButtonView->Value->onClick.RemoveAllListeners();
    _skipButtonView->Value->interactable = true;
}

void StageMuzzle::CustomDispose() {
    if (!_isInitialized || _runReleased) return;
    // Raised before the calls below, so a nested call made during them returns at the guard.
    _runReleased = true;
    if (_resolver) _resolver->Dispose();
    Unsubscribe();
    if (_soundService && _soundConfig) {
        _soundService->Stop(_soundConfig->ObjectDisappearance);
        _soundService->Stop(_soundConfig->SauceMixing);
    }
    Utils::CancelAndDispose(_cts);
}

void StageMuzzle::Unsubscribe() {
    for (const auto& part : _ingredientsViews) {
        if (!part) continue;
        part->OnEndDragEvent.Remove(this, &StageMuzzle::HandleIngredientEndDrag);
        part->OnBeginDragEvent.Remove(this, &StageMuzzle::HandleIngredientBeginDrag);
    }
}

void StageMuzzle::InitializeHintIngredientActions() {
    for (const auto& part : _ingredientsViews) {
        Shadow* shadow = FindShadow(part->Id);
        // MissingViewData has already found a shadow for each part, so this throws only if the
        // lists changed since then.
        if (!shadow) throw engine::NoMatchingElement();
        _hintServiceProxy->AddDragHintAction(part->Id, part->transform(), shadow->transform());
    }
}

void StageMuzzle::SetButtonInteractableState(bool interactable) {
    _homeButtonView->Button->interactable = interactable;
    _skipButtonView->Value->interactable = interactable;
}

void StageMuzzle::SetIngredientsInteractable(bool state) {
    Utils::ViewLists::SetDraggable(_ingredientsViews, state);
}

void StageMuzzle::SetActiveShadow(const Part& part, bool state) {
    if (Shadow* shadow = FindShadow(part.Id)) shadow->SetActive(state);
}

void StageMuzzle::ActivateReplacementMuzzle(Part& part) {
    if (part.InitialMuzzle()) part.InitialMuzzle()->SetActive(false);
    if (part.ReplacementMuzzle()) part.ReplacementMuzzle()->SetActive(true);
}

void StageMuzzle::ActivateInitialMuzzle(Part& part) {
    if (part.InitialMuzzle()) part.InitialMuzzle()->SetActive(true);
    if (part.ReplacementMuzzle()) part.ReplacementMuzzle()->SetActive(false);
}

// Null when no shadow has the Id: SetActiveShadow then does nothing, while MissingViewData reports
// it as a defect.
StageMuzzle::Shadow* StageMuzzle::FindShadow(const std::string& id) const {
    return Utils::ViewLists::FirstWithId(_shadowViews, id);
}

}  // namespace PizzaGame::Controllers
