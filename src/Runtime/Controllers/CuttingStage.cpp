/*
 * Runs the cutting step: ingredients are dragged to the board and sliced by the knife one at a
 * time, and when the bundle has a basil view, leaves are then moved from a branch to a plate.
 * Initialisation builds the views and subscribes to their events; the handlers start animation
 * tasks that give dragging and the buttons back when they end. _cutStageIngredientsCount and then
 * _basilLeavesCount count down to ReportCompletion. Once _stageCompleted is set, handlers resuming
 * from a wait return early, and CustomDispose cancels the source whose token those waits share.
 */
#include "Runtime/Controllers/CuttingStage.h"

#include <string>

#include "Runtime/Utils/CancellationSources.h"
#include "Runtime/Utils/ItemDragController.h"
#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Controllers {

using Configs::PizzaPreparationStages;
using Utils::DraggableItemView;
using Utils::TweenExtensions::AwaitForCompleteWithKilling;
using Views::CutStage::BasilHarvest;
using Views::CutStage::Knife;
using Views::CutStage::ViewCutStage;

namespace {

// Drops z, so zone tests and distances are worked out in the x-y plane only.
engine::Vector2 PlanarPosition(const engine::Component& component) {
    const engine::Vector3 at = component.transform()->position();
    return {at.x, at.y};
}

// The knife's side picture once its move home has had time to end.
engine::Task<> ShowKnifeAtRestAfterAsync(engine::Ref<Knife> knife, float seconds, engine::CancellationToken token) {
    // The knife can be destroyed during the delay, so the handle is tested again before use.
    co_await engine::Delay(seconds, token);
    if (knife) knife->EnableSideView();
}

}  // namespace

// The base call fills _gameModel, which ReportCompletion needs. The resolver kept here is disposed
// in CustomDispose.
void CuttingStage::Inject(engine::IObjectResolver& resolver) {
    BaseStage::Inject(resolver);
    _skipButtonView = resolver.Resolve<Views::SkipButton>();
    _backgroundModel = resolver.Resolve<Models::GameBackgroundModel>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
    _homeButtonView = resolver.Resolve<::Views::HomeButton>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _gameplayConfig = resolver.Resolve<Configs::PizzaGameConfig>();
    _resolver = resolver.Resolve<engine::IObjectResolver>();
}

engine::Ref<Configs::BasePizzaVisualBundle> CuttingStage::GetVisualBundle() {
    return _visualConfig->GetVisualBundle(_gameplayConfig->PizzaType, PizzaPreparationStages::CutStage);
}

// The caller's token is left unnamed: the waits of this run use the token of _cts, so that
// CustomDispose can end them. A wrong bundle or an incomplete template throws, and the fault
// reaches whoever awaits the initialisation.
engine::Task<> CuttingStage::OnInitializationAsync(engine::CancellationToken) {
    // Set before anything can throw, so a start that fails halfway is still released by
    // CustomDispose.
    _isInitialized = true;
    _runReleased = false;
    _stageCompleted = false;
    _dragReported = false;
    _knifeHeld = false;
    _leafHeld = false;
    Utils::RenewSource(_cts);
    const engine::CancellationToken token = _cts.Token();

    // A missing backdrop is only logged; the stage goes on without it.
    if (_backgroundModel->BackgroundView)
        _backgroundModel->BackgroundView->EnableTopDownBackground();
    else
        engine::Debug::LogError("The cutting stage found no backdrop to show from above: the first stage makes it");

    _skipButtonView->Value->interactable = false;
    engine::Ref<CuttingStage> self(this);
    // The listener holds a Ref rather than a bare pointer, so a click after the stage object is
    // destroyed does nothing. ReportCompletion ignores a second click, though the click sound
    // plays again.
    SetSkipAction(*_skipButtonView->Value, [self] {
        if (!self) return;
        self->ReportCompletion();
        self->_soundService->Play(self->_soundConfig->ButtonClick);
    });

    // The cast yields null for a bundle of another type. It has to succeed before the skip button
    // is enabled, because ReportCompletion reads PizzaType from _visualBundle.
    _visualBundle = engine::RefCast<Configs::PizzaCutStageVisualBundle>(GetVisualBundle());
    if (!_visualBundle)
        throw engine::InvalidCastException("The CutStage bundle of " +
                                           engine::TypeRegistry::EnumName(_gameplayConfig->PizzaType) +
                                           " is not a PizzaCutStageVisualBundle");
    _stageView = engine::Instantiate<ViewCutStage>(_visualBundle->StageView, nullptr);
    if (!_stageView || !_stageView->KnifeView || !_stageView->CuttingBoardDragZone)
        throw engine::InvalidOperationException(
            "The cutting stage's StageView needs a ViewCutStage with its knife and drop zone");
    _knifeView = _stageView->KnifeView;

    _cutIngredientViews = CreateViews<Ingredient>(_visualBundle->IngredientTemplates, _stageView->transform());
    // Checking each view here lets the wiring below dereference them without a test.
    for (const auto& ingredient : _cutIngredientViews)
        if (!ingredient) throw engine::InvalidOperationException("A cutting stage ingredient has no IngredientCutView");
    if (_cutIngredientViews.empty())
        throw engine::InvalidOperationException("The cutting stage bundle has no ingredient templates");
    // Counts the ingredients not yet fully sliced; HandleIngredientSlicedAsync lowers it after
    // each one has left the board.
    _cutStageIngredientsCount = static_cast<int>(_cutIngredientViews.size());
    SetIngredientsPositions();

    auto dragController = _resolver->Resolve<Utils::ItemDragController>();
    dragController->SetDraggableObjects(_cutIngredientViews);
    dragController->SetDraggableObjects(std::vector<engine::Ref<Knife>>{_knifeView});
    for (const auto& ingredient : _cutIngredientViews) {
        ingredient->OnBeginDragEvent.Add(this, &CuttingStage::HandleIngredientBeginDrag);
        ingredient->OnEndDragEvent.Add(this, &CuttingStage::HandleIngredientEndDrag);
        ingredient->Sliced.Add(this, &CuttingStage::HandleIngredientSliced);
        ingredient->Clicked.Add(this, &CuttingStage::HandleIngredientClicked);
        ingredient->HalfSliced.Add(this, &CuttingStage::ResetKnifeAfterCuttingStage);
    }

    // The basil phase exists only if the bundle supplies its view. Without it the last sliced
    // ingredient ends the stage directly.
    _basilHarvestingStage = static_cast<bool>(_visualBundle->BasilHarvestView);
    // Branch, leaves and count are reset even when there is no basil, so nothing from an earlier
    // run of the same asset is left for the leaf loops.
    _basilBranch = {};
    _basilLeavesViews.clear();
    _basilLeavesCount = 0;
    if (_basilHarvestingStage) {
        _basilBranch = engine::Instantiate<BasilHarvest>(_visualBundle->BasilHarvestView, _stageView->transform());
        if (!_basilBranch || !_basilBranch->BasilBranch || !_basilBranch->ShadowDragZone)
            throw engine::InvalidOperationException(
                "The cutting stage's BasilHarvestView needs a BasilHarvest with its branch and leaf zone");
        // Leaves are made under the branch, so they travel with it when it appears. Their return
        // positions are therefore taken later, in StartBasilPhaseAsync.
        _basilLeavesViews = CreateViews<Leaf>(_visualBundle->BasilLeaves, _basilBranch->BasilBranch->transform());
        for (const auto& leaf : _basilLeavesViews)
            if (!leaf) throw engine::InvalidOperationException("A basil leaf template has no BasilLeaf");
        _basilLeavesCount = static_cast<int>(_basilLeavesViews.size());
        SetLeavesPositions();
        dragController->SetDraggableObjects(_basilLeavesViews);
        for (const auto& leaf : _basilLeavesViews) {
            leaf->OnBeginDragEvent.Add(this, &CuttingStage::HandleLeafBeginDrag);
            leaf->OnEndDragEvent.Add(this, &CuttingStage::HandleLeafEndDrag);
        }
    }

    // True means that releasing the knife sends it home. A cut clears the flag and a finished
    // ingredient sets it again.
    _knifeCanMoveToInitPosition = true;
    _knifeView->OnEndDragEvent.Add(this, &CuttingStage::HandleKnifeEndDrag);
    _knifeView->OnDragEvent.Add(this, &CuttingStage::HandleKnifeDrag);
    _knifeView->OnBeginDragEvent.Add(this, &CuttingStage::HandleKnifeBeginDrag);
    _knifeView->EnableSideView();

    // Nothing may be dragged while the board appears; the matching call with true follows once the
    // animation is over.
    SetActiveDraggables(false);
    _soundService->Play(_soundConfig->ObjectAppearance);
    // The local handle keeps pointing at this run's board across the wait, whatever _stageView
    // holds by then. A null board or a completed stage means there is nothing left to enable.
    engine::Ref<ViewCutStage> board = _stageView;
    co_await board->PlayAppearAnimationAsync(token);
    if (!board || _stageCompleted) co_return;

    _skipButtonView->Value->interactable = true;
    _homeButtonView->Button->interactable = true;
    // Return positions are read only now, after the appearance has played, so a failed drop goes
    // back to where the view came to rest.
    const engine::Vector2 knifeAt = PlanarPosition(*_knifeView);
    _knifeView->SetInitPosition(knifeAt.x, knifeAt.y);
    for (const auto& ingredient : _cutIngredientViews) {
        const engine::Vector2 at = PlanarPosition(*ingredient);
        ingredient->SetInitPosition(at.x, at.y);
    }
    SetActiveDraggables(true);
    // Old hints are cleared before the service is enabled, so it starts with nothing but the hint
    // added next.
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->EnableHint();
    AddIngredientsHintAction();
}

// --- Ingredients ---

void CuttingStage::HandleIngredientBeginDrag(PointerData, DraggableItemView* item) {
    // Locks the rest of the stage for one drag: the knife, the other ingredients, both buttons and
    // the colliders. ReturnIngredientAsync undoes this after a missed drop; after a good drop the
    // locks come off in steps, in LayIngredientOnBoardAsync and HandleIngredientSlicedAsync.
    if (!item->InDrag || !item->CanBeDragged) return;
    _knifeView->CanBeDragged = false;
    StopIngredientsDragExcept(item);
    SetButtonsInteractable(false);
    ReportDragStart();
    SetIngredientsColliders(false);
    item->SetSorting(_visualConfig->DragSortingLayer);
    item->SetScale(_visualConfig->DragScale);
    PlaySoundOfAction();
}

void CuttingStage::HandleIngredientEndDrag(PointerData, DraggableItemView* item) {
    // InDrag stays set until the frame is over, so a focus change and the real
    // release in the next frame both arrive with it; only the first ends the drag.
    if (!item->InDrag || !_dragReported) return;
    // Reported before the CanBeDragged test, so the hint service gets the end that matches its
    // start even when the stage took dragging away in the middle of the drag.
    ReportDragComplete();
    if (!item->CanBeDragged) return;
    engine::Ref<Ingredient> ingredient(dynamic_cast<Ingredient*>(item));
    if (!ingredient) return;
    item->ResetScale();
    // Only the item's position counts, not its outline: an ingredient that overlaps the zone with
    // its edge but has its position outside flies back.
    if (!_stageView->CuttingBoardDragZone->OverlapPoint(PlanarPosition(*item))) {
        ReturnIngredientAsync(ingredient, _cts.Token()).Forget();
        return;
    }
    // Without its drag handlers a laid ingredient can no longer start or end a drag here, even
    // after SetActiveDraggables(true) sets its CanBeDragged again.
    ingredient->OnBeginDragEvent.Remove(this, &CuttingStage::HandleIngredientBeginDrag);
    ingredient->OnEndDragEvent.Remove(this, &CuttingStage::HandleIngredientEndDrag);
    _hintServiceProxy->RemoveAllHintAction();
    SetIngredientsColliders(false);
    LayIngredientOnBoardAsync(ingredient, _cts.Token()).Forget();
    PlaySoundOfAction();
}

// The buttons, the knife and the other ingredients stay locked until the flight back ends, so no
// second drag can begin while this one is being undone.
engine::Task<> CuttingStage::ReturnIngredientAsync(engine::Ref<Ingredient> ingredient, engine::CancellationToken token) {
    co_await AwaitForCompleteWithKilling(ingredient->MoveToInitPosition(), token);
    if (!ingredient || _stageCompleted) co_return;
    ingredient->ResetSorting();
    SetButtonsInteractable(true);
    if (_knifeView) _knifeView->CanBeDragged = true;
    for (const auto& each : _cutIngredientViews) {
        if (!each) continue;
        each->CanBeDragged = true;
        each->SetActiveCollider(true);
    }
}

// Moves the ingredient to the zone's own position, wherever in the zone it was dropped, then
// unlocks the knife and the buttons. The other ingredients stay undraggable until this one is
// sliced, which keeps a single ingredient on the board.
engine::Task<> CuttingStage::LayIngredientOnBoardAsync(engine::Ref<Ingredient> ingredient,
                                                       engine::CancellationToken token) {
    const engine::Vector2 zone = PlanarPosition(*_stageView->CuttingBoardDragZone);
    co_await AwaitForCompleteWithKilling(ingredient->MoveTo(zone.x, zone.y), token);
    if (!ingredient || _stageCompleted) co_return;
    ingredient->SetOnBoardStage();
    AddCutHintAction(*ingredient);
    ingredient->ResetSorting();
    ingredient->CanBeDragged = false;
    SetButtonsInteractable(true);
    if (_knifeView) _knifeView->CanBeDragged = true;
}

void CuttingStage::HandleIngredientClicked(Ingredient* ingredient) {
    // The flag is false while the knife is held and while a cut plays, so clicks cannot start a
    // second cut on top of the first.
    if (!_canHandleIngredientClicked || _stageCompleted) return;
    CutIngredientAsync(engine::Ref<Ingredient>(ingredient), _cts.Token()).Forget();
}

void CuttingStage::ResetKnifeAfterCuttingStage() {
    // Gives back the dragging that CutIngredientAsync took from the knife. The completion test
    // keeps a late event from undoing the lock set by OnCompleteAsync.
    if (_knifeView && !_stageCompleted) _knifeView->CanBeDragged = true;
}

void CuttingStage::HandleIngredientSliced(Ingredient* ingredient) {
    _hintServiceProxy->RemoveAllHintAction();
    HandleIngredientSlicedAsync(engine::Ref<Ingredient>(ingredient), _cts.Token()).Forget();
}

// Sends the knife home and hides the sliced ingredient side by side, then picks the next step from
// the count. With two ingredients, the first slice lowers it from 2 to 1 and the hint moves to the
// other one; the second lowers it to 0 and starts the basil phase or completes the stage.
engine::Task<> CuttingStage::HandleIngredientSlicedAsync(engine::Ref<Ingredient> ingredient,
                                                         engine::CancellationToken token) {
    engine::Ref<Knife> knife = _knifeView;
    SetActiveDraggables(false);
    knife->StopDrag();
    knife->SetActiveAllColliders(false);
    // Undoes the false left by the cuts, so the next release without a cut brings the knife home
    // again.
    _knifeCanMoveToInitPosition = true;
    knife->MoveToInitPosition();

    std::vector<engine::Task<>> leaving;
    // The move home is not awaited itself; this task waits for the knife's MoveTime instead and
    // then shows the side picture.
    leaving.push_back(ShowKnifeAtRestAfterAsync(knife, knife->MoveTime(), token));
    leaving.push_back(ingredient->HideAsync(token));
    co_await WhenAllCached(std::move(leaving));
    if (!knife || _stageCompleted) co_return;

    --_cutStageIngredientsCount;
    // In the basil phase only leaves may be dragged: the knife that hides stays out of reach.
    if (_cutStageIngredientsCount > 0 || !_basilHarvestingStage) {
        SetActiveDraggables(true);
        knife->SetActiveAllColliders(true);
    }
    // Colliders have been off since the drag of this ingredient began; the remaining ones need
    // them to be picked up.
    SetIngredientsColliders(true);
    // With the knife still held the buttons stay off, and HandleKnifeEndDrag turns them on at the
    // release.
    if (!_knifeHeld) SetButtonsInteractable(true);
    if (_cutStageIngredientsCount > 0)
        AddIngredientsHintAction();
    else if (_basilHarvestingStage)
        co_await StartBasilPhaseAsync(token);
    else
        ReportCompletion();
}

// --- Knife ---

void CuttingStage::HandleKnifeBeginDrag(PointerData, DraggableItemView* item) {
    if (!item->InDrag || !item->CanBeDragged) return;
    // Tells the running cut and slice tasks to leave the buttons off until the release.
    _knifeHeld = true;
    _knifeView->EnableTopView();
    SetButtonsInteractable(false);
    ReportDragStart();
    _canHandleIngredientClicked = false;
    _knifeView->SetSorting(_visualConfig->DragSortingLayer);
    // The cut colliders are small only while the knife is dragged; HandleKnifeEndDrag restores the
    // large size.
    for (const auto& ingredient : _cutIngredientViews)
        if (ingredient) ingredient->SetCutCollidersMinSize();
    PlaySoundOfAction();
}

void CuttingStage::HandleKnifeDrag(PointerData, DraggableItemView*) {
    if (_stageCompleted) return;
    // The first touched ingredient in list order is cut and the loop ends, so one drag event
    // starts at most one cut.
    for (const auto& ingredient : _cutIngredientViews) {
        if (!ingredient || !ingredient->IsTouching(_knifeView->CutCollider().get())) continue;
        CutIngredientAsync(ingredient, _cts.Token()).Forget();
        PlaySoundOfAction();
        return;
    }
}

// A release has three outcomes. During a cut the knife is locked and the cut task restores the
// buttons when it ends. If nothing was cut since the knife last went home, it flies back. After a
// cut it stays where it is, ready for the next stroke, and clicks and buttons work again at once.
void CuttingStage::HandleKnifeEndDrag(PointerData, DraggableItemView* item) {
    if (!item->InDrag) return;
    // Cleared before the early returns, because the tasks still running read it to decide whether
    // they may enable the buttons.
    _knifeHeld = false;
    ReportDragComplete();
    if (!item->CanBeDragged) {
        // Held past the last cut, the knife is let go only as it hides: the
        // buttons the cutting kept off for it come back for the leaves.
        if (_cutStageIngredientsCount <= 0 && !_leafHeld) SetButtonsInteractable(true);
        return;
    }
    for (const auto& ingredient : _cutIngredientViews)
        if (ingredient) ingredient->SetCutCollidersMaxSize();
    if (_knifeCanMoveToInitPosition) {
        SendKnifeHomeAsync(_cts.Token()).Forget();
        return;
    }
    _canHandleIngredientClicked = true;
    SetButtonsInteractable(true);
}

engine::Task<> CuttingStage::SendKnifeHomeAsync(engine::CancellationToken token) {
    engine::Ref<Knife> knife = _knifeView;
    // Locked for the flight, so the knife cannot be grabbed halfway and pulled against its own
    // move.
    knife->CanBeDragged = false;
    co_await AwaitForCompleteWithKilling(knife->MoveToInitPosition(), token);
    if (!knife || _stageCompleted) co_return;
    knife->EnableSideView();
    knife->ResetSorting();
    _canHandleIngredientClicked = true;
    SetButtonsInteractable(true);
    knife->CanBeDragged = true;
}

engine::Task<> CuttingStage::CutIngredientAsync(engine::Ref<Ingredient> ingredient, engine::CancellationToken token) {
    engine::Ref<Knife> knife = _knifeView;
    _canHandleIngredientClicked = false;
    // Both animations are created before either is awaited, so they overlap; the ingredient's part
    // is given the knife's DelayBeforeCut so that it follows the blade.
    engine::Task<> stroke = knife->PlayCutAnimationAsync(ingredient->GetCutPosition(), token);
    engine::Task<> cut = ingredient->PlayCutAnimationAsync(knife->DelayBeforeCut(), token);
    _hintServiceProxy->OnRightAction();
    knife->CanBeDragged = false;
    // From here a release leaves the knife at the ingredient, until the ingredient is sliced
    // through.
    _knifeCanMoveToInitPosition = false;
    knife->EnableTopView();
    _soundService->PlayById(ingredient->Id(), _soundConfig->CutStageObjectAnimationSounds, false);

    std::vector<engine::Task<>> strokes;
    strokes.push_back(stroke);
    strokes.push_back(cut);
    co_await WhenAllCached(std::move(strokes));
    if (!knife || !ingredient || _stageCompleted) co_return;
    knife->CanBeDragged = true;
    _canHandleIngredientClicked = true;
    if (!_knifeHeld) SetButtonsInteractable(true);
    // Points the hint at the next cut line, or just clears it when the ingredient has none left.
    AddCutHintAction(*ingredient);
}

// --- Basil ---

engine::Task<> CuttingStage::StartBasilPhaseAsync(engine::CancellationToken token) {
    engine::Ref<BasilHarvest> basil = _basilBranch;
    engine::Ref<ViewCutStage> board = _stageView;
    // The plate and the knife animate in the background while the board's move sets the pace of
    // the phase.
    basil->PlayPlateAnimationAsync(token).Forget();
    _knifeView->PlayHidingAnimationAsync(token).Forget();
    co_await board->PlayMovingBoardToLeft(token);
    if (!basil || _stageCompleted) co_return;
    // The zone's position is read after the board has moved left, so the branch is given the
    // zone's new place and not the old one.
    co_await basil->PlayBasilBranchAppearanceAnimationAsync(board->CuttingBoardDragZone->transform()->position(), token);
    if (!basil || _stageCompleted) co_return;
    if (_knifeView) _knifeView->gameObject()->SetActive(false);
    // Leaves become touchable last, once the branch stands still, and that is also when their
    // return positions are valid.
    for (const auto& leaf : _basilLeavesViews) {
        if (!leaf) continue;
        const engine::Vector2 at = PlanarPosition(*leaf);
        leaf->SetInitPosition(at.x, at.y);
        leaf->SetActiveCollider(true);
    }
}

void CuttingStage::HandleLeafBeginDrag(PointerData, DraggableItemView* item) {
    if (!item->InDrag || !item->CanBeDragged) return;
    // Lets HandleKnifeEndDrag see that a leaf is being dragged, so a late release of the knife
    // does not enable the buttons under it.
    _leafHeld = true;
    SetButtonsInteractable(false);
    // All leaf colliders go off first and the held leaf's comes back on below; in the opposite
    // order the held leaf would lose its collider too.
    SetLeavesColliders(false);
    item->SetSorting(_visualConfig->DragSortingLayer);
    item->SetScale(_visualConfig->DragScale);
    item->SetActiveCollider(true);
    _basilBranch->ShowBranchAnimation();
    _basilBranch->ChangeVisibilityOfLeafShadow(true);
    _soundService->Play(_soundConfig->LeafTornOff);
}

void CuttingStage::HandleLeafEndDrag(PointerData, DraggableItemView* item) {
    if (!item->InDrag || !item->CanBeDragged) return;
    _leafHeld = false;
    engine::Ref<Leaf> leaf(dynamic_cast<Leaf*>(item));
    if (!leaf) return;
    item->ResetScale();
    _basilBranch->ChangeVisibilityOfLeafShadow(false);
    // Done before the drop test, so the other leaves can be picked up again whether this one lands
    // or flies back.
    SetLeavesColliders(true);
    if (!_basilBranch->ShadowDragZone->OverlapPoint(PlanarPosition(*item))) {
        ReturnLeafAsync(leaf, _cts.Token()).Forget();
        return;
    }
    // Unsubscribed before it is hidden, so no further drag end can count the same leaf twice. The
    // plate then shows the leaf of the same number in its place.
    UnsubscribeLeaf(*leaf);
    leaf->SetActive(false);
    _basilBranch->ShowLeafOnPlate(leaf->Number());
    _soundService->Play(_soundConfig->LeafPut);
    SetButtonsInteractable(true);
    --_basilLeavesCount;
    if (_basilLeavesCount <= 0) ReportCompletion();
}

engine::Task<> CuttingStage::ReturnLeafAsync(engine::Ref<Leaf> leaf, engine::CancellationToken token) {
    co_await AwaitForCompleteWithKilling(leaf->MoveToInitPosition(), token);
    if (!leaf || _stageCompleted) co_return;
    leaf->ResetSorting();
    // After a missed drop the buttons return only when the leaf is back on the branch.
    SetButtonsInteractable(true);
}

// --- Hints, sounds, buttons ---

void CuttingStage::AddIngredientsHintAction() {
    // Picks the unsliced ingredient nearest to the world origin, not to the board. With
    // ingredients at (3, 4) and (-2, 0) the distances are 5 and 2, so the second is chosen; on a
    // tie the earlier one in the list stays.
    Ingredient* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& ingredient : _cutIngredientViews) {
        if (!ingredient || ingredient->IsSliced()) continue;
        const float distance = PlanarPosition(*ingredient).magnitude();
        if (!best || distance < bestDistance) {
            best = ingredient.get();
            bestDistance = distance;
        }
    }
    if (!best) {
        engine::Debug::LogError("The cutting stage has no uncut ingredient to point the hint at");
        return;
    }
    _hintServiceProxy->AddDragHintAction(best->gameObject()->name, best->transform(),
                                         _stageView->CuttingBoardDragZone->transform());
}

void CuttingStage::AddCutHintAction(Ingredient& ingredient) {
    _hintServiceProxy->RemoveAllHintAction();
    engine::Transform* line = nullptr;
    if (!ingredient.TryGetCutTransform(line)) return;
    // The hint target takes x from the cut line and y from the knife, so the hinted path is level.
    // A line at x 1.5 and a knife at (4, -1) give the target (1.5, -1).
    const engine::Vector3 knife = _knifeView->transform()->position();
    _hintServiceProxy->AddDragHintActionForCut("Cut", _knifeView->transform(),
                                               engine::Vector2(line->position().x, knife.y));
}

void CuttingStage::PlaySoundOfAction() {
    const bool robot = _visualBundle->PizzaType == Configs::PizzaKind::Robot;
    _soundService->Play(robot ? _soundConfig->CutAnyActionRobot : _soundConfig->CutAnyAction);
}

void CuttingStage::SetButtonsInteractable(bool state) {
    // Only enabling is refused after completion; disabling still works. An animation that ends
    // late therefore cannot bring the buttons back during the exit.
    if (state && _stageCompleted) return;
    _homeButtonView->Button->interactable = state;
    _skipButtonView->Value->interactable = state;
}

// Covers the knife and the ingredients; leaves are not affected.
void CuttingStage::SetActiveDraggables(bool state) {
    if (_knifeView) _knifeView->CanBeDragged = state;
    for (const auto& ingredient : _cutIngredientViews)
        if (ingredient) ingredient->CanBeDragged = state;
}

void CuttingStage::StopIngredientsDragExcept(DraggableItemView* item) {
    for (const auto& ingredient : _cutIngredientViews) {
        if (!ingredient || ingredient.get() == item) continue;
        ingredient->StopDrag();
        ingredient->CanBeDragged = false;
    }
}

void CuttingStage::SetIngredientsColliders(bool state) {
    for (const auto& ingredient : _cutIngredientViews)
        if (ingredient) ingredient->SetActiveCollider(state);
}

void CuttingStage::SetLeavesColliders(bool state) {
    for (const auto& leaf : _basilLeavesViews)
        if (leaf) leaf->SetActiveCollider(state);
}

void CuttingStage::SetIngredientsPositions() {
    const auto& positions = _visualBundle->IngredientsPositions;
    // Spare positions are allowed, missing ones are not: three ingredients use the first three of
    // four positions, while two positions for three ingredients throw before anything is moved.
    if (positions.size() < _cutIngredientViews.size())
        throw engine::ArgumentOutOfRangeException("The cutting stage bundle has " + std::to_string(positions.size()) +
                                                  " positions for " + std::to_string(_cutIngredientViews.size()) +
                                                  " ingredients");
    for (std::size_t i = 0; i < _cutIngredientViews.size(); ++i)
        _cutIngredientViews[i]->SetPosition(positions[i].x, positions[i].y, 0.0f);
}

void CuttingStage::SetLeavesPositions() {
    const auto& spots = _basilBranch->PositionsOfLeaves;
    if (spots.size() < _basilLeavesViews.size())
        throw engine::ArgumentOutOfRangeException("The basil branch has " + std::to_string(spots.size()) +
                                                  " leaf spots for " + std::to_string(_basilLeavesViews.size()) +
                                                  " leaves");
    for (std::size_t i = 0; i < _basilLeavesViews.size(); ++i) {
        // Unlike the ingredients, whose z is set to 0, a leaf also takes the depth of its spot.
        const engine::Vector3 at = spots[i]->position();
        _basilLeavesViews[i]->SetPosition(at.x, at.y, at.z);
    }
}

void CuttingStage::ReportCompletion() {
    if (_stageCompleted) return;
    // Set before the model is called, so a call that comes back here during the notification does
    // not report twice.
    _stageCompleted = true;
    _gameModel->InvokeStageCompleted(_visualBundle->PizzaType);
}

void CuttingStage::ReportDragStart() {
    // _dragReported pairs each start with one end. The knife and the ingredients share it; leaf
    // drags are not reported to the hint service.
    if (_dragReported) return;
    _dragReported = true;
    _hintServiceProxy->ItemDragStart();
}

void CuttingStage::ReportDragComplete() {
    if (!_dragReported) return;
    _dragReported = false;
    _hintServiceProxy->ItemDragComplete();
}

engine::Task<> CuttingStage::WhenAllCached(std::vector<engine::Task<>> tasks) {
    // The cache is emptied first, so the combined wait covers only the tasks of this call.
    _tasksCache.clear();
    for (auto& task : tasks) _tasksCache.push_back(std::move(task));
    return engine::WhenAll(_tasksCache);
}

// --- Exit and disposal ---

engine::Task<> CuttingStage::OnCompleteAsync(engine::CancellationToken) {
    const engine::CancellationToken token = _cts.Token();
    // A skip has already set this through ReportCompletion; setting it here also stops pending
    // handlers when the exit is reached another way.
    _stageCompleted = true;
    _hintServiceProxy->RemoveAllHintAction();
    _hintServiceProxy->DisableHint();
    SetActiveDraggables(false);
    if (_knifeView) _knifeView->StopDrag();
    _skipButtonView->Value->interactable = false;
    _soundService->Play(_soundConfig->ObjectDisappearance);

    engine::Ref<ViewCutStage> board = _stageView;
    if (!board) co_return;
    // With everything sliced only the board has to leave. After a skip, say with one of three
    // ingredients sliced, the count is 2 and the ingredient views that still exist are hidden
    // together with the board.
    if (_cutStageIngredientsCount <= 0) {
        co_await board->PlayDisappearAnimationAsync(token);
    } else {
        std::vector<engine::Task<>> exits;
        for (const auto& ingredient : _cutIngredientViews)
            if (ingredient) exits.push_back(ingredient->HideAsync(token));
        exits.push_back(board->PlayDisappearAnimationAsync(token));
        co_await WhenAllCached(std::move(exits));
    }
    // The board may have been destroyed during the exit, so its handle is tested again.
    if (board) board->SetActive(false);
}

void CuttingStage::UnsubscribeIngredient(Ingredient& ingredient) {
    ingredient.OnBeginDragEvent.Remove(this, &CuttingStage::HandleIngredientBeginDrag);
    ingredient.OnEndDragEvent.Remove(this, &CuttingStage::HandleIngredientEndDrag);
    ingredient.Sliced.Remove(this, &CuttingStage::HandleIngredientSliced);
    ingredient.Clicked.Remove(this, &CuttingStage::HandleIngredientClicked);
    ingredient.HalfSliced.Remove(this, &CuttingStage::ResetKnifeAfterCuttingStage);
}

void CuttingStage::UnsubscribeLeaf(Leaf& leaf) {
    leaf.OnBeginDragEvent.Remove(this, &CuttingStage::HandleLeafBeginDrag);
    leaf.OnEndDragEvent.Remove(this, &CuttingStage::HandleLeafEndDrag);
}

void CuttingStage::CustomDispose() {
    // Runs once per initialisation: a second call finds _runReleased set and neither disposes the
    // resolver nor cancels the source again.
    if (!_isInitialized || _runReleased) return;
    _runReleased = true;
    if (_resolver) _resolver->Dispose();
    // Views already destroyed with their scene read as null and need no unsubscribing.
    for (const auto& ingredient : _cutIngredientViews)
        if (ingredient) UnsubscribeIngredient(*ingredient);
    if (_basilHarvestingStage)
        for (const auto& leaf : _basilLeavesViews)
            if (leaf) UnsubscribeLeaf(*leaf);
    if (_knifeView) {
        _knifeView->OnEndDragEvent.Remove(this, &CuttingStage::HandleKnifeEndDrag);
        _knifeView->OnDragEvent.Remove(this, &CuttingStage::HandleKnifeDrag);
        _knifeView->OnBeginDragEvent.Remove(this, &CuttingStage::HandleKnifeBeginDrag);
    }
    // Cancelling comes last, after the handlers are off, so no view event can ask the disposed
    // source for a token.
    Utils::CancelAndDispose(_cts);
}

}  // namespace PizzaGame::Controllers
