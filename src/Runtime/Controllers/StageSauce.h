#pragma once
// The sauce stage (stage kind SauceStage), in three phases inside one stage:
//  1. the child drags every ingredient onto its outline in the bowl (ingredients
//     that cook switch the heater on and start a hissing loop); then a stirrer
//     comes up and is stirred in circles, the bowl showing the mix picture of the
//     progress;
//  2. released with full progress, the stirrer leaves, the bowl moves aside, the
//     heater goes off, the pizza comes in and a spoon comes up; the child carries
//     sauce from the bowl onto the pizza until its last sauce picture shows;
//  3. released after that, spoon and bowl leave and a grater comes over the
//     pizza; grating adds cheese layers, and releasing it with full progress
//     finishes the stage.
// The skip button jumps from phase 1 to phase 2 and finishes the stage from
// phases 2 and 3. The exit snaps the tools away and carries the pizza to its
// final point.
//
// The virtual operations after the four of BaseStage are the seams of the
// ice-cream and animal sauce stages; every subscription to one of them goes
// through the virtual slot.
//
// Decisions:
//  - The skip button stays non-interactable while a transition into phase 2 or 3
//    runs; it finishes the stage only once the phase has begun, so a completed
//    stage never goes on wiring its spoon and hints.
//  - Phase 2 begins once per initialisation: a stirrer released with full
//    progress after the phase-1 skip (a second finger) starts nothing more.
//  - Every initialisation starts with no ingredient in drag, and cancels and
//    releases the cancellation source of the run before. _previousCheeseStateIndex
//    is kept from run to run.
//  - The home and skip buttons are shown and interactable once the bowl is in
//    (the stage before leaves them non-interactable).
//  - The home button's stop-hissing listener is added once per run and removed by
//    CustomDispose (and by the next initialisation when a run left one).
//  - Missing editor data (no pizza for the chosen shape, no mix, sauce or cheese
//    pictures, a template without its component) logs an error, leaves the stage
//    without a skip listener and builds nothing more.
//  - Each counted ingredient drag is ended once: a focus change ends it, and the
//    real release that follows while the ingredient is still marked InDrag (the
//    next frame) is ignored rather than counted a second time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/PizzaVisualBundleSauceStage.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Controllers/BaseStage.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Utils/DraggableItemView.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "Runtime/Views/SauceStage/BaseIngredient.h"
#include "Runtime/Views/SauceStage/SauceStageShadow.h"
#include "Runtime/Views/SauceStage/SauceStageView.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IObjectResolver.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Controllers {

class StageSauce : public BaseStage {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;
    using Ingredient = Views::SauceStage::BaseIngredient;
    using Shadow = Views::SauceStage::SauceStageShadow;

    // Field injection by the stage manager.
    void Inject(engine::IObjectResolver& resolver) override;

    // The stage contract.
    void CustomDispose() override;
    engine::Task<> OnCompleteAsync(engine::CancellationToken token) override;
    // The first SauceStage bundle of the chosen pizza's kind (none: the lookup's error).
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override;
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;

    // The seams of the variants.
    virtual void HandleStirrerEndDrag(float mixValue);
    virtual void HandleStirrerDragStateChanged(bool inDrag);
    virtual engine::Task<> SkipToSecondSauceStageAsync(engine::CancellationToken token);
    virtual engine::Task<> ChangeToSauceThirdStateAsync(engine::CancellationToken token);
    virtual void ChangeCheeseState(float mixValue);
    virtual engine::Task<> HandleObjectDraggedOnShadowAsync(engine::Ref<Ingredient> ingredient,
                                                            engine::Ref<Shadow> shadow, engine::CancellationToken token);
    virtual void CheckCheeseStateComplete(float mixValue);
    virtual void CheckIfAllTheIngredientsInABowl();

    // Turning the buttons on does nothing once the stage has completed.
    void SetButtonInteractableState(bool interactable);
    void HandleMixAction(float mixValue);
    void HandleIngredientBeginDrag(PointerData eventData, Utils::DraggableItemView* view);
    void HandleIngredientEndDrag(PointerData eventData, Utils::DraggableItemView* view);
    void HandleCheeseDragStateChanged(bool inDrag);
    void OnSpoonDragComplete(bool isComplete);

    // The picture among `count` for a progress: clamp01(progress) × (count − 1)
    // to the nearest integer, an exact half to the even one.
    static int ProgressIndex(float progress, int count);

    // Queries (for diagnostics, tests and the runner).
    const engine::Ref<Views::SauceStage::SauceStageView>& StageView() const { return _stageView; }
    const std::vector<engine::Ref<Ingredient>>& IngredientsViews() const { return _ingredientsViews; }
    const std::vector<engine::Ref<Shadow>>& ShadowViews() const { return _shadowViews; }
    const engine::Ref<Configs::PizzaVisualBundleSauceStage>& VisualBundle() const { return _visualBundle; }
    int ObjectsInDragCount() const { return _objectsInDragCount; }
    int PreviousCheeseStateIndex() const { return _previousCheeseStateIndex; }
    bool IsFinalSkipped() const { return _isFinalSkipped; }

protected:
    // A fresh run: flags, token, the home button's stop-hissing listener, the
    // skip button with `skipAction` alone, the backdrop seen from above and the
    // bundle. False (with an error logged) when the bundle is of another class.
    bool BeginRun(std::function<void()> skipAction);
    // Makes the ingredients and outlines, places them and brings the bowl in;
    // false when the run was replaced meanwhile.
    engine::Task<bool> ShowIngredientsAsync(engine::CancellationToken token);
    // Makes the ingredients draggable, the buttons interactable, registers the
    // ingredients' hints and listens to the ingredients and the stirrer.
    void WireIngredients();
    // Hides the outline, moves the ingredient onto it and lets it land in the bowl
    // (its sound, its picture in the bowl); false when the bowl is gone meanwhile.
    engine::Task<bool> LandIngredientAsync(engine::Ref<Ingredient> ingredient, engine::Ref<Shadow> shadow,
                                           engine::CancellationToken token);
    engine::Task<> ChangeToSecondSauceStageAsync(engine::CancellationToken token);
    void InitializeHintIngredientActions();
    void SetActiveShadow(const Ingredient& ingredient, bool state);
    void SetIngredientsInteractable(bool state);
    void PlaySoundOfAction();
    void AddSpoonDragAction();
    // The four awaits from the bowl's move aside to the spoon's arrival.
    engine::Task<> MoveToSpoonPhaseAsync(engine::CancellationToken token);
    // The spoon gets the bowl and the pizza, and the stage listens to it.
    void WireSpoon();
    void SetFinishingSkip();
    void FinishBySkip();
    // Reports the stage's completion once per run.
    void ReportCompletion();
    // The first outline whose Id is `id`; null when there is none.
    Shadow* FindShadow(const std::string& id) const;
    Sound::AudioHolder& PizzaSprinklesHolder() const;
    // Why the built views cannot play (empty when they can).
    std::string MissingViewData() const;
    void FailInitialization(const std::string& error);
    void UnsubscribeIngredient(Ingredient& ingredient);
    void Unsubscribe();
    void RemoveHomeListener();

    std::shared_ptr<Models::GameBackgroundModel> _backgroundModel;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
    engine::Ref<::Views::HomeButton> _homeButtonView;
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    engine::Ref<Configs::PizzaGameConfig> _gameplayConfig;
    std::shared_ptr<engine::IObjectResolver> _resolver;
    engine::Ref<Views::MainCameraHolder> _mainCamera;
    engine::Ref<Views::SkipButton> _skipButtonView;
    int _previousCheeseStateIndex = 0;
    engine::CancellationTokenSource _cts;
    std::vector<engine::Ref<Ingredient>> _ingredientsViews;
    std::vector<engine::Ref<Shadow>> _shadowViews;
    engine::Ref<Views::SauceStage::SauceStageBowl> _bowlView;
    engine::Ref<Views::SauceStage::BaseStirrer> _stirrerView;
    engine::Ref<Configs::PizzaVisualBundleSauceStage> _visualBundle;
    Sound::AudioHolder* _pizzaSprinkles = nullptr;
    engine::Ref<Views::SauceStage::SauceStageView> _stageView;

    bool _secondPhaseStarted = false;
    // The completion was reported (or the exit began): later reports and tool
    // events change nothing.
    bool _stageCompleted = false;

private:
    int _objectsInDragCount = 0;
    bool _isFinalSkipped = false;
    bool _runReleased = false;
    engine::Ref<::Views::HomeButton> _homeListenerButton;
    engine::EventHandle _homeListener;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::StageSauce, "PizzaGame.Controllers", "StageSauce");
