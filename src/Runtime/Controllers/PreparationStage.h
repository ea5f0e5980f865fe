#pragma once
// The first stage of every pizza (stage kind PreparingStage). The child drags
// each ingredient from the table onto its outline above the bowl; a right drop
// slides it onto the outline, plays its pouring animation and shows it inside the
// bowl. When every ingredient is in, the stirrer comes in; stirring it sideways
// advances the dough picture, and releasing it after the last dough picture was
// shown finishes the stage. The stage also creates the pizza's backdrop, which
// every later stage shares.
//
// Order of handlers: the ingredients go to ItemDragController before the stage
// subscribes, so the controller's begin and end handlers run first and InDrag is
// still set when the stage's end handler runs.
//
// Decisions:
//  - Completion is reported once per initialisation: the skip action sets
//    _stageCompleted as the stirrer's completion does, and neither reports when
//    the other already has.
//  - Every initialisation starts with no ingredient in drag, and cancels and
//    releases the cancellation source of the run before.
//  - CustomDispose releases the run once; a second call does nothing.
//  - Work that outlives a scene (pouring, returning home, the stirrer's exit)
//    stops quietly when its views are gone or its token is cancelled.
//  - Each counted ingredient drag is ended once: a focus change ends it, and the
//    real release that follows while the ingredient is still marked InDrag (the
//    next frame) is ignored rather than counted a second time.
//  - The exit cancels the run's token, so nothing of the stage still under way
//    (the stirrer coming in, an ingredient pouring) acts after it: a skip while
//    the mixer comes in leaves no stirring hint or mixing loop to the next stage.
#include <memory>
#include <vector>

#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/PizzaPrepareStageVisualBundle.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Controllers/BaseStage.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Utils/DraggableItemView.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "Runtime/Views/PreparingStage/PreparationStageView.h"
#include "Runtime/Views/PreparingStage/PreparingStageBowl.h"
#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"
#include "Runtime/Views/PreparingStage/PreparingStageShadow.h"
#include "Runtime/Views/PreparingStage/PreparingStageStirrer.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Controllers {

class PreparationStage : public BaseStage {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;
    using Ingredient = Views::PreparingStage::PreparingStageIngredient;
    using Shadow = Views::PreparingStage::PreparingStageShadow;

    // Field injection by the stage manager: the gameplay scope and its services.
    void Inject(engine::IObjectResolver& resolver) override;

    // The stage contract.
    void CustomDispose() override;
    // Ends the interaction (hints, buttons, drags) and plays the root view's exit.
    engine::Task<> OnCompleteAsync(engine::CancellationToken token) override;
    // The PreparingStage bundle of the chosen pizza's kind.
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override;
    // Builds the backdrop and the stage's views and wires them; completes at once
    // (the stage then runs on events).
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;

    // Handlers (the flavour-choice stage reuses them).
    void HandleIngredientBeginDrag(PointerData pointer, Utils::DraggableItemView* item);
    void HandleIngredientEndDrag(PointerData pointer, Utils::DraggableItemView* item);
    void CheckIfAllTheIngredientsInABowl();
    void PlayStirrerSound();
    void HandleStirrerDragStateChanged(bool moving);
    // Shows the dough picture of the progress; the last one arms the completion.
    void HandleMixAction(float progress);
    void HandleStirrerEndDrag();
    void CheckIfCanCompleteTheStage();

    // Queries (for diagnostics and tests).
    const engine::Ref<Views::PreparingStage::PreparationStageView>& StageView() const { return _stageView; }
    const std::vector<engine::Ref<Ingredient>>& IngredientViews() const { return _ingredientsViews; }
    const std::vector<engine::Ref<Shadow>>& ShadowViews() const { return _shadowViews; }
    int ObjectsInDragCount() const { return _objectsInDragCount; }
    bool CanCompleteTheStage() const { return _canCompleteTheStage; }
    bool StageCompleted() const { return _stageCompleted; }

    // The dough picture for a progress among `count` pictures: clamp01(progress) ×
    // (count − 1) taken to the nearest integer, an exact half to the even neighbour.
    static int MixStageIndex(float progress, int count);

protected:
    // Steps of the initialisation (the flavour-choice stage runs them too): a
    // fresh run (token, flags), the backdrop, the home and skip buttons shown,
    // the skip action bound and the bundle found.
    void BeginRun();
    // The root view, its bowl and stirrer, the ingredients and the outlines,
    // placed, the outlines hidden.
    void CreateStageViews();
    // The stirrer injected, the ingredients handed to the drag controller, the
    // handlers subscribed.
    void WireStageViews();
    engine::Task<> HandleObjectDraggedOnShadowAsync(engine::Ref<Ingredient> ingredient, engine::Ref<Shadow> outline,
                                                    engine::CancellationToken token);
    engine::Task<> InvokeStageCompletedAsync(engine::CancellationToken token);
    // One drag hint per ingredient on the table (an inactive one, such as a
    // flavour that was not chosen, gets none) from it to its outline.
    void RegisterHintActions();
    void PlaySoundOfAction();
    void SetActiveShadow(const Ingredient& ingredient, bool active);
    void SetButtonsInteractable(bool state);
    void SetActiveIngredientsCollider(bool state);
    void SetActiveIngredientsDrag(bool state);
    void StopIngredientsDragExcept(const Utils::DraggableItemView* item);
    // The skip button's action: reports completion at once (once per initialisation).
    void SkipStage();
    // The first outline whose Id is `id`; null when there is none.
    Shadow* FindShadow(const std::string& id) const;
    // The DoughMixing entry of the bundle's DoughMixingSoundID ("Sequence contains
    // no matching element" when there is none).
    Sound::AudioHolder& DoughMixingHolder() const;
    void Unsubscribe();

    engine::Ref<engine::LifetimeScope> _lifetimeScope;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _pizzaHintServiceProxy;
    engine::Ref<::Views::HomeButton> _homeButtonView;
    std::shared_ptr<Models::GameBackgroundModel> _backgroundModel;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    engine::Ref<Configs::PizzaGameConfig> _gameplayConfig;
    std::shared_ptr<engine::IObjectResolver> _resolver;
    engine::Ref<Views::MainCameraHolder> _mainCamera;
    engine::Ref<Views::SkipButton> _skipButtonView;
    // The mixing-loop holder stopped last; only remembered, never read back.
    const Sound::AudioHolder* _audioContainer = nullptr;
    int _objectsInDragCount = 0;
    engine::Ref<Configs::PizzaPrepareStageVisualBundle> _visualBundle;
    engine::Ref<Views::PreparingStage::PreparingStageBowl> _bowlView;
    bool _canCompleteTheStage = false;
    bool _stageCompleted = false;
    engine::CancellationTokenSource _cts;
    engine::Ref<Views::PreparingStage::PreparationStageView> _stageView;
    std::vector<engine::Ref<Ingredient>> _ingredientsViews;
    std::vector<engine::Ref<Shadow>> _shadowViews;
    engine::Ref<Views::PreparingStage::PreparingStageStirrer> _stirrerView;
    bool _runReleased = false;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::PreparationStage, "PizzaGame.Controllers", "PreparationStage");
