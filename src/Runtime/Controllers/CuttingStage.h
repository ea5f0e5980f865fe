#pragma once
// The cutting stage (stage kind CutStage). The child drags one ingredient at a
// time from its spot onto the cutting board and cuts it along its lines: with
// the knife over the current line, or, once the first cut of the line's series
// is made, by tapping the line. A fully cut ingredient slides off and the hint
// points at the next one. With a basil branch in the bundle, the board then
// slides left, the branch comes in and the child drops each leaf on the leaf
// zone; the last leaf ends the stage. Without basil the last ingredient leaving
// ends it.
//
// Hints: one entry at a time (every registration follows RemoveAllHintAction):
// a drag from the uncut ingredient nearest the world origin (ties: template
// order) to the drop zone, or "Cut" from the knife across the current line.
//
// Decisions:
//  - Completion is reported once per run, whichever comes first (the last
//    ingredient or leaf, or the skip button); after it, the running cut or
//    leaving sequence neither reports again, nor turns the buttons back on,
//    nor starts the basil phase.
//  - Every ItemDragStart sent to the hint facade is paired with one
//    ItemDragComplete, also when the knife or an ingredient is released while it
//    is no longer draggable (in a cut, while slices slide out, after a skip).
//    An ingredient's drag ends once: after a focus change ended it, the real
//    release in the next frame (the ingredient still marked InDrag) is ignored,
//    so the ingredient is not sent home a second time.
//  - The buttons come back at the end of a cut, and when the slices have slid
//    out, whenever the knife is not in the child's hand.
//  - Bad content is logged and the step skipped where the views allow it (see
//    the views); a missing bundle or backdrop faults the initialisation.
#include <memory>
#include <vector>

#include "Runtime/Configs/PizzaCutStageVisualBundle.h"
#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Controllers/BaseStage.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Utils/DraggableItemView.h"
#include "Runtime/Views/CutStage/BasilHarvest.h"
#include "Runtime/Views/CutStage/BasilLeaf.h"
#include "Runtime/Views/CutStage/IngredientCutView.h"
#include "Runtime/Views/CutStage/Knife.h"
#include "Runtime/Views/CutStage/ViewCutStage.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IObjectResolver.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Controllers {

class CuttingStage : public BaseStage {
public:
    using PointerData = Utils::DraggableItemView::PointerData;
    using Ingredient = Views::CutStage::IngredientCutView;
    using Leaf = Views::CutStage::BasilLeaf;

    void Inject(engine::IObjectResolver& resolver) override;

    // The stage contract. The two asynchronous slots use the stage's own token.
    void CustomDispose() override;
    engine::Task<> OnCompleteAsync(engine::CancellationToken token) override;
    // The first CutStage bundle of the chosen pizza's kind (none: the lookup's error).
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override;
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;

    // View handlers.
    void HandleIngredientBeginDrag(PointerData pointer, Utils::DraggableItemView* item);
    void HandleIngredientEndDrag(PointerData pointer, Utils::DraggableItemView* item);
    void HandleIngredientSliced(Ingredient* ingredient);
    void HandleIngredientClicked(Ingredient* ingredient);
    void ResetKnifeAfterCuttingStage();
    void HandleKnifeBeginDrag(PointerData pointer, Utils::DraggableItemView* item);
    void HandleKnifeDrag(PointerData pointer, Utils::DraggableItemView* item);
    void HandleKnifeEndDrag(PointerData pointer, Utils::DraggableItemView* item);
    void HandleLeafBeginDrag(PointerData pointer, Utils::DraggableItemView* item);
    void HandleLeafEndDrag(PointerData pointer, Utils::DraggableItemView* item);

    // Queries (for diagnostics, tests and the runner).
    const engine::Ref<Configs::PizzaCutStageVisualBundle>& VisualBundle() const { return _visualBundle; }
    const engine::Ref<Views::CutStage::ViewCutStage>& StageView() const { return _stageView; }
    const engine::Ref<Views::CutStage::Knife>& KnifeView() const { return _knifeView; }
    const engine::Ref<Views::CutStage::BasilHarvest>& BasilBranch() const { return _basilBranch; }
    const std::vector<engine::Ref<Leaf>>& BasilLeavesViews() const { return _basilLeavesViews; }
    const std::vector<engine::Ref<Ingredient>>& CutIngredientViews() const { return _cutIngredientViews; }
    int CutStageIngredientsCount() const { return _cutStageIngredientsCount; }
    int BasilLeavesCount() const { return _basilLeavesCount; }
    bool CanHandleIngredientClicked() const { return _canHandleIngredientClicked; }
    bool KnifeCanMoveToInitPosition() const { return _knifeCanMoveToInitPosition; }
    bool StageCompleted() const { return _stageCompleted; }

protected:
    engine::Task<> CutIngredientAsync(engine::Ref<Ingredient> ingredient, engine::CancellationToken token);
    engine::Task<> HandleIngredientSlicedAsync(engine::Ref<Ingredient> ingredient, engine::CancellationToken token);
    engine::Task<> ReturnIngredientAsync(engine::Ref<Ingredient> ingredient, engine::CancellationToken token);
    engine::Task<> LayIngredientOnBoardAsync(engine::Ref<Ingredient> ingredient, engine::CancellationToken token);
    engine::Task<> SendKnifeHomeAsync(engine::CancellationToken token);
    engine::Task<> ReturnLeafAsync(engine::Ref<Leaf> leaf, engine::CancellationToken token);
    engine::Task<> StartBasilPhaseAsync(engine::CancellationToken token);
    void PlaySoundOfAction();
    void SetButtonsInteractable(bool state);
    void SetActiveDraggables(bool state);
    void StopIngredientsDragExcept(Utils::DraggableItemView* item);
    void SetIngredientsPositions();
    void SetLeavesPositions();
    void AddIngredientsHintAction();
    void AddCutHintAction(Ingredient& ingredient);
    void SetIngredientsColliders(bool state);
    void SetLeavesColliders(bool state);
    // Reports completion unless this run already did.
    void ReportCompletion();
    // The hint facade's drag count: one start, one end per drag.
    void ReportDragStart();
    void ReportDragComplete();
    void UnsubscribeIngredient(Ingredient& ingredient);
    void UnsubscribeLeaf(Leaf& leaf);
    // Clears the scratch list, fills it and waits for all its tasks (on a copy).
    engine::Task<> WhenAllCached(std::vector<engine::Task<>> tasks);

    engine::Ref<Configs::PizzaCutStageVisualBundle> _visualBundle;
    engine::Ref<Views::CutStage::ViewCutStage> _stageView;
    engine::Ref<Views::CutStage::Knife> _knifeView;
    engine::Ref<Views::CutStage::BasilHarvest> _basilBranch;
    std::vector<engine::Ref<Leaf>> _basilLeavesViews;
    std::vector<engine::Ref<Ingredient>> _cutIngredientViews;
    engine::Ref<Views::SkipButton> _skipButtonView;
    std::shared_ptr<Models::GameBackgroundModel> _backgroundModel;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    engine::Ref<::Views::HomeButton> _homeButtonView;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    engine::Ref<Configs::PizzaGameConfig> _gameplayConfig;
    std::shared_ptr<engine::IObjectResolver> _resolver;
    bool _basilHarvestingStage = false;
    int _cutStageIngredientsCount = 0;
    int _basilLeavesCount = 0;
    engine::CancellationTokenSource _cts;
    std::vector<engine::Task<>> _tasksCache;
    bool _canHandleIngredientClicked = false;
    bool _knifeCanMoveToInitPosition = false;

private:
    bool _stageCompleted = false;
    bool _dragReported = false;
    // The knife is in the child's hand (from its accepted pick-up to its release):
    // a knife's InDrag is still set in the frame of its release, so a cut ending
    // then would never have brought the buttons back.
    bool _knifeHeld = false;
    bool _leafHeld = false;  // a leaf is being dragged
    bool _runReleased = false;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::CuttingStage, "PizzaGame.Controllers", "CuttingStage");
