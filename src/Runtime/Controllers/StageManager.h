#pragma once
// Plays one pizza as its fixed sequence of stages. The entry point of the
// gameplay scope: Initialize injects every stage of the chosen pizza and binds
// the back button; StartAsync starts the first stage; each completion report
// plays the praise sounds, awaits the finished stage's exit and starts the next
// stage; after the last one it only logs "End Game".
//
// A report runs inside the reporting stage's GameModel::InvokeStageCompleted up
// to the first wait of the transition: the back button is already
// non-interactable, the index raised, both sounds started and the finished
// stage's exit begun when that call returns.
//
// Reports that would break the sequence are ignored with a warning: a report
// that arrives during a forward transition, before the next stage has begun its
// initialisation (a stage reporting twice, say through its skip button and its
// own end while it animates out), and a report after the last stage (the index
// never passes the number of stages). From the moment the next stage begins to
// initialise, its reports count, even while its initialisation still runs.
//
// All asynchronous work runs under the manager's own token, which Dispose
// cancels after it has disposed every stage.
#include <memory>
#include <vector>

#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Controllers/BaseStage.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/BackButton.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IObjectResolver.h"
#include "engine/scene/Ref.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace PizzaGame::Controllers {

class StageManager : public OstrelCore::Utils::Threading::DisposableWithCts,
                     public engine::IInitializable,
                     public engine::IAsyncStartable {
public:
    using Dependencies =
        engine::TypeList<engine::Ref<Sound::PizzaAudioConfig>, engine::Ref<Sound::PizzaAudioService>,
                         engine::Ref<::Views::BackButton>, engine::Ref<Configs::PizzaGameConfig>,
                         std::shared_ptr<Models::GameModel>, std::shared_ptr<engine::IObjectResolver>>;

    StageManager(engine::Ref<Sound::PizzaAudioConfig> soundConfig, engine::Ref<Sound::PizzaAudioService> soundService,
                 engine::Ref<::Views::BackButton> backButtonView, engine::Ref<Configs::PizzaGameConfig> gameplayConfig,
                 std::shared_ptr<Models::GameModel> gameModel, std::shared_ptr<engine::IObjectResolver> resolver);

    // Disposes every stage of the pizza (started or not), then the manager.
    // Idempotent, also when a stage's disposal disposes the scope that owns the manager.
    void Dispose() override;
    // Subscribes to the stages' reports and starts the first stage. The token
    // passed in is not used: the manager's own token is.
    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;
    // Copies and injects the stage list (each stage marked not initialised first),
    // hides the back button and makes ReturnToPreviousStage its only click listener.
    void Initialize() override;

    // Handler of GameModel::StageCompleted.
    void HandleStageCompleted(Configs::PizzaKind kind);
    // Click handler of the back button: nothing on the first stage; otherwise the
    // current stage exits and the one before it starts again from the beginning.
    void ReturnToPreviousStage();

    // Queries.
    int CurrentStageIndex() const { return _currentStageIndex; }
    // The stage being played or played last; null before the first starts.
    const engine::Ref<BaseStage>& CurrentStage() const { return _currentStage; }
    const std::vector<engine::Ref<BaseStage>>& Stages() const { return _stages; }

private:
    engine::Task<> SwitchToTheNextStageAsync(engine::CancellationToken token);
    engine::Task<> HandleStageCompletedAsync(Configs::PizzaKind kind, engine::CancellationToken token);
    engine::Task<> HandleReturnToPreviousStageAsync(engine::CancellationToken token);
    engine::Task<> SwitchToPreviousStageAsync(engine::CancellationToken token);
    void SetBackButtonInteractable(bool interactable);

    engine::Ref<BaseStage> _currentStage;
    std::vector<engine::Ref<BaseStage>> _stages;
    int _currentStageIndex = 0;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<::Views::BackButton> _backButtonView;
    engine::Ref<Configs::PizzaGameConfig> _gameplayConfig;
    std::shared_ptr<Models::GameModel> _gameModel;
    std::shared_ptr<engine::IObjectResolver> _resolver;
    // From a report until the next stage begins to initialise (or the list ends).
    bool _forwardTransitionRunning = false;
    bool _disposeStarted = false;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::StageManager, "PizzaGame.Controllers", "StageManager");
