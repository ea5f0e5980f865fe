#pragma once
// The face stage (stage kind MuzzleStage): the tray with the face parts slides
// in beside the pizza; the child drags each part onto its shadow, where it is
// replaced by its picture on the pizza. A part dropped anywhere else goes home.
// The stage reports completion when no part is left (or on skip); the exit shows
// the whole face and carries the pizza to its final point and scale.
//
// Decisions:
//  - The skip button is non-interactable from the start until the parts are
//    wired, so a skip never lets the rest of the initialisation run on an exit.
//    The home button comes back with it (the stage before leaves it off).
//  - Completion is reported once per run: the last part placed or the skip.
//  - Missing editor data (no pizza for the chosen shape, a template without its
//    component, a part without its shadow, its tray points or its picture, two
//    parts with one Id) logs an error and builds nothing to play; the skip
//    button still ends the stage, so the game goes on.
//  - Each counted begin is ended once: a focus change ends the held part's drag,
//    and the real release that follows while the part is still marked InDrag
//    (the next frame) is ignored rather than counted a second time.
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/PizzaMuzzleStageVisualBundle.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Controllers/BaseStage.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Utils/DraggableItemView.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "Runtime/Views/MuzzleStage/IngredientsViewMuzzleStage.h"
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"
#include "Runtime/Views/MuzzleStage/MuzzleViewBase.h"
#include "Runtime/Views/MuzzleStage/ShadowViewMuzzleStage.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IObjectResolver.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Controllers {

class StageMuzzle : public BaseStage {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;
    using Part = Views::MuzzleStage::MuzzleViewBase;
    using Shadow = Views::MuzzleStage::ShadowViewMuzzleStage;

    static constexpr float DefaultAnimationDuration = 0.75f;

    // Field injection by the stage manager.
    void Inject(engine::IObjectResolver& resolver) override;

    // The stage contract.
    void CustomDispose() override;
    engine::Task<> OnCompleteAsync(engine::CancellationToken token) override;
    // The first MuzzleStage bundle of the chosen pizza's kind (none: the lookup's error).
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override;
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;

    void HandleIngredientBeginDrag(PointerData eventData, Utils::DraggableItemView* view);
    void HandleIngredientEndDrag(PointerData eventData, Utils::DraggableItemView* view);
    engine::Task<> HandleObjectDraggedOnShadowAsync(engine::Ref<Part> part, engine::Ref<Shadow> shadow,
                                                    engine::CancellationToken token);
    void CheckIfAllTheIngredientsOnPizza();
    void SetButtonInteractableState(bool interactable);

    // Queries (for diagnostics, tests and the runner).
    const engine::Ref<Views::MuzzleStage::MuzzleStageView>& StageView() const { return _stageView; }
    const std::vector<engine::Ref<Part>>& IngredientsViews() const { return _ingredientsViews; }
    const std::vector<engine::Ref<Shadow>>& ShadowViews() const { return _shadowViews; }
    const engine::Ref<Configs::PizzaMuzzleStageVisualBundle>& VisualBundle() const { return _visualBundle; }
    int ObjectsInDragCount() const { return _objectsInDragCount; }
    bool IsStageCompleted() const { return _stageCompleted; }

protected:
    void InitializeHintIngredientActions();
    void SetActiveShadow(const Part& part, bool state);
    void SetIngredientsInteractable(bool state);
    static void ActivateReplacementMuzzle(Part& part);
    static void ActivateInitialMuzzle(Part& part);
    // The first shadow whose Id is `id`; null when there is none.
    Shadow* FindShadow(const std::string& id) const;
    // Why the built views cannot play (empty when they can).
    std::string MissingViewData() const;
    void FailInitialization(const std::string& error);
    // Reports the stage's end, once per run.
    void Complete();
    void Unsubscribe();

    engine::CancellationTokenSource _cts;
    engine::Ref<Views::MuzzleStage::MuzzleStageView> _stageView;
    std::vector<engine::Ref<Part>> _ingredientsViews;
    std::vector<engine::Ref<Shadow>> _shadowViews;
    engine::Ref<Views::MuzzleStage::IngredientsViewMuzzleStage> _ingredientsView;
    engine::Ref<Configs::PizzaMuzzleStageVisualBundle> _visualBundle;
    int _objectsInDragCount = 0;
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

private:
    bool _stageCompleted = false;
    bool _playable = false;
    bool _runReleased = false;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::StageMuzzle, "PizzaGame.Controllers", "StageMuzzle");
