#pragma once
// The dough stage of the ordinary pizzas (stage kind BasePreparationStage). The
// table is seen from above; a panel of three buttons asks for the pizza's shape;
// the dough of that shape drops onto the table and the rolling pin comes in.
// Moving the pin up and down over the dough advances the dough picture, and
// releasing it after the last picture was shown finishes the stage. The shape
// goes to GameModel::CurrentShapeType (the later stages pick their pizza by it)
// and the dough's extra type text to GameModel::AdditionalTypeData.
//
// Rolling: a drag event of the pin counts only while the pin's world position
// lies inside the dough's border collider; it adds RollMultiplier × |Δy × 0.01|
// (Δy the finger's vertical screen movement in pixels) to the progress, kept
// within 0 and 1. The picture shown is the progress's index among the dough's
// pictures (PreparationStage::MixStageIndex); every change of picture plays the
// action sound, and the last picture arms the completion, which a release of the
// pin then reports once.
//
// Decisions:
//  - The picture shown last is forgotten at every initialisation (the asset
//    serves every game), so the first roll of a later game plays no sound for a
//    picture it did not change.
//  - Missing content (a bundle, the stirring loop's entry, a view, the template
//    of the chosen shape) logs an error naming it and ends the step; the buttons
//    stay as the step left them.
//  - Skip reports completion once per initialisation, as the pin's release does.
//
// The pumpkin dough (HalloweenStageBasePreparation) and the waffle dough derive
// from it; CheckIfCanCompleteTheStage is their seam.
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/PizzaPrepareStageVisualBundle.h"
#include "Runtime/Configs/PizzaShape.h"
#include "Runtime/Configs/PizzaVisualBundlePrepareStageBase.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Controllers/BaseStage.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "Runtime/Views/DoughStage/PizzaShapeView.h"
#include "Runtime/Views/DoughStage/PreparationStageBaseView.h"
#include "Runtime/Views/DoughStage/RollingPin.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IObjectResolver.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Controllers {

class BasePreparationStage : public BaseStage {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;

    // Field injection by the stage manager: the gameplay scope and its services.
    void Inject(engine::IObjectResolver& resolver) override;

    // The stage contract.
    void CustomDispose() override;
    // Ends the interaction, shows the dough fully rolled and moves the dough and
    // the pin out; then hides the root view.
    engine::Task<> OnCompleteAsync(engine::CancellationToken token) override;
    // The BasePreparationStage bundle of the chosen pizza's kind.
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override;
    // Builds the stage and shows the shape panel; completes at once.
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;
    // Reports completion once the dough is fully rolled (once per initialisation).
    virtual void CheckIfCanCompleteTheStage();

    void ShowShapeSelectionPanel();
    void AddShapeSelectionHintAction();
    // Stores the shape, hides the panel and drops the dough of that shape.
    engine::Task<> HandleShapeButtonClicked(Configs::PizzaShape shape);
    void UnsubscribeActionOnPizzaTap();

    // Rolling-pin handlers.
    void HandleRollingPinDrag(PointerData pointer);
    void HandleRollingPinDragStateChanged(bool moving);
    void HandleRollingPinEndDrag();

    void PlaySoundOfAction();
    void SetButtonInteractable(bool state);

    // Queries (for diagnostics and tests).
    const engine::Ref<Views::DoughStage::PreparationStageBaseView>& StageView() const { return _stageView; }
    const engine::Ref<Views::DoughStage::RollingPin>& RollingPinView() const { return _rollingPinView; }
    const engine::Ref<Views::DoughStage::PizzaShapeView>& ShapeView() const { return _pizzaShapeView; }
    const engine::Ref<Views::DoughStage::PizzaSelectionPanel>& ShapeSelectionPanel() const {
        return _shapeSelectionPanel;
    }
    float RollValue() const { return _rollValue; }
    bool CanCompleteTheStage() const { return _canCompleteTheStage; }
    bool StageCompleted() const { return _stageCompleted; }
    int PreviousPizzaVisualStageIndex() const { return _previousPizzaVisualStageIndex; }

protected:
    // Steps shared with the pumpkin dough: a fresh run (token, flags), the
    // preparation stage's stirring loop stopped, the home and skip buttons shown
    // but off, the skip action bound, the backdrop seen from above and the bundle
    // found. False (with an error logged) when content is missing.
    bool BeginRun();
    // Makes the root view at the top level and takes its pin (and, with
    // `withPanel`, its panel), injecting them; resets the progress and subscribes
    // to the pin. False (with an error logged) when the view lacks them.
    bool CreateStageView(bool withPanel);
    // Makes the dough of `shape` under the root view, drops it and brings the pin
    // in; with `takeTypeData` the dough's extra type text goes to the game model.
    engine::Task<> DropDoughAsync(Configs::PizzaShape shape, bool takeTypeData, engine::CancellationToken token);
    // The skip button's action: reports completion at once (once per initialisation).
    void SkipStage();
    void Unsubscribe();
    // The first template of the bundle whose dough has `shape`; none when there is none.
    std::optional<engine::Prefab> FindShapeTemplate(Configs::PizzaShape shape) const;
    std::string KindName() const;

    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    engine::Ref<Configs::PizzaGameConfig> _gameplayConfig;
    std::shared_ptr<engine::IObjectResolver> _resolver;
    engine::Ref<::Views::HomeButton> _homeButtonView;
    engine::Ref<Views::MainCameraHolder> _mainCamera;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _pizzaHintServiceProxy;
    std::shared_ptr<Models::GameBackgroundModel> _backgroundModel;
    engine::Ref<Views::SkipButton> _skipButtonView;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<Views::DoughStage::PreparationStageBaseView> _stageView;
    engine::Ref<Views::DoughStage::RollingPin> _rollingPinView;
    engine::Ref<Views::DoughStage::PizzaShapeView> _pizzaShapeView;
    engine::CancellationTokenSource _cts;
    bool _canCompleteTheStage = false;
    bool _stageCompleted = false;
    float _rollValue = 0.0f;
    engine::Ref<Configs::PizzaVisualBundlePrepareStageBase> _visualBundle;
    engine::Ref<Views::DoughStage::PizzaSelectionPanel> _shapeSelectionPanel;
    int _previousPizzaVisualStageIndex = 0;
    bool _runReleased = false;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::BasePreparationStage, "PizzaGame.Controllers", "BasePreparationStage");
