/*
 * Moves a pizza through its list of stages, forward on completion reports and backward on clicks.
 * Both directions lock the back button, play sounds, await the exit of _currentStage, initialise
 * the neighbouring stage and unlock the button. Going forward the index moves before the exit and
 * going back after it, while _currentStage changes only once the exit has been awaited. Initialize
 * must run before StartAsync, which reads the list it fills.
 */
#include "Runtime/Controllers/StageManager.h"

#include <exception>

#include "engine/core/Debug.h"

namespace PizzaGame::Controllers {

StageManager::StageManager(engine::Ref<Sound::PizzaAudioConfig> soundConfig,
                           engine::Ref<Sound::PizzaAudioService> soundService,
                           engine::Ref<::Views::BackButton> backButtonView,
                           engine::Ref<Configs::PizzaGameConfig> gameplayConfig,
                           std::shared_ptr<Models::GameModel> gameModel,
                           std::shared_ptr<engine::IObjectResolver> resolver)
    : _soundConfig(std::move(soundConfig)),
      _soundService(std::move(soundService)),
      _backButtonView(std::move(backButtonView)),
      _gameplayConfig(std::move(gameplayConfig)),
      _gameModel(std::move(gameModel)),
      _resolver(std::move(resolver)) {}

void StageManager::Initialize() {
    _stages.clear();
    for (const engine::Ref<BaseStage>& stage : _gameplayConfig->Stages) {
        stage->SetInitializedBollFalse();
        _resolver->Inject(*stage);
        _stages.push_back(stage);
    }
    _backButtonView->SetActive(false);
    engine::Button& button = *_backButtonView->Button;
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(this, &StageManager::ReturnToPreviousStage);
}

engine::Task<> StageManager::StartAsync(engine::CancellationToken) {
    // Subscribed before the first stage starts, so a report made while that stage initialises is
    // heard.
    _gameModel->StageCompleted.Add(this, &StageManager::HandleStageCompleted);
    co_await SwitchToTheNextStageAsync(Token());
}

// The index already names the stage to start, since HandleStageCompleted raised it; this method
// does not advance it. With three stages the third report makes it 3, which equals the size, so
// the end is logged and _currentStage keeps pointing at the last stage.
engine::Task<> StageManager::SwitchToTheNextStageAsync(engine::CancellationToken token) {
    _forwardTransitionRunning = false;
    if (_currentStageIndex >= static_cast<int>(_stages.size())) {
        engine::Debug::Log("End Game");
        co_return;
    }
    _currentStage = _stages[_currentStageIndex];
    co_await _currentStage->InitializeAsync(token);
}

void StageManager::HandleStageCompleted(Configs::PizzaKind kind) {
    if (_forwardTransitionRunning) {
        engine::Debug::LogWarning("A stage reported its completion while the previous one is still finishing; "
                                  "the report is ignored");
        return;
    }
    if (_currentStageIndex >= static_cast<int>(_stages.size())) {
        engine::Debug::LogWarning("A stage reported its completion after the last stage; the report is ignored");
        return;
    }
    SetBackButtonInteractable(false);
    // Only the index moves here. On the first report it goes from 0 to 1 while _currentStage still
    // refers to stage 0, whose exit HandleStageCompletedAsync awaits.
    ++_currentStageIndex;
    _forwardTransitionRunning = true;
    HandleStageCompletedAsync(kind, Token()).Forget();
}

// After every wait the token is checked before the manager is touched again: a
// cancelled token means the manager is being disposed (or is gone).
engine::Task<> StageManager::HandleStageCompletedAsync(Configs::PizzaKind kind, engine::CancellationToken token) {
    if (kind == Configs::PizzaKind::Robot) _soundService->Play(_soundConfig->OnStageCompletePraiseRobot);
    else _soundService->Play(_soundConfig->OnStageCompletePraise);
    _soundService->Play(_soundConfig->StageSuccess);
    co_await _currentStage->CompleteAsync(token);
    token.ThrowIfCancellationRequested();
    co_await SwitchToTheNextStageAsync(token);
    token.ThrowIfCancellationRequested();
    SetBackButtonInteractable(true);
}

void StageManager::ReturnToPreviousStage() {
    if (_currentStageIndex == 0) return;
    SetBackButtonInteractable(false);
    HandleReturnToPreviousStageAsync(Token()).Forget();
}

engine::Task<> StageManager::HandleReturnToPreviousStageAsync(engine::CancellationToken token) {
    _soundService->Play(_soundConfig->OnStageCompletePraise);
    _soundService->Play(_soundConfig->StageSuccess);
    co_await _currentStage->CompleteAsync(token);
    token.ThrowIfCancellationRequested();
    co_await SwitchToPreviousStageAsync(token);
    token.ThrowIfCancellationRequested();
    SetBackButtonInteractable(true);
}

engine::Task<> StageManager::SwitchToPreviousStageAsync(engine::CancellationToken token) {
    // ReturnToPreviousStage stops at index 0, so the index is at least 1 here and the lookup stays
    // in range: from 2 it drops to 1 and stage 1 starts again.
    --_currentStageIndex;
    _currentStage = _stages[_currentStageIndex];
    co_await _currentStage->InitializeAsync(token);
}

void StageManager::SetBackButtonInteractable(bool interactable) { _backButtonView->Button->interactable = interactable; }

void StageManager::Dispose() {
    if (_disposeStarted) return;
    // Raised before any stage is released, since a release can lead back into Dispose through the
    // owning scope; the nested call then returns at once.
    _disposeStarted = true;
    // The model and the back button can outlive the manager (the stage assets
    // keep the model, the button lives in the menu scene); their handlers must
    // not point at it once it is gone.
    if (_gameModel) _gameModel->StageCompleted.Remove(this, &StageManager::HandleStageCompleted);
    // Both links are tested: during teardown the view or its button may already be gone, and then
    // there is no listener left to remove.
    if (::Views::BackButton* back = _backButtonView.get())
        if (engine::Button* button = back->Button.get())
            button->onClick.RemoveListener(this, &StageManager::ReturnToPreviousStage);
    if (Configs::PizzaGameConfig* config = _gameplayConfig.get()) {
        // Walks the config's list and not _stages, so the stages are released even when Initialize
        // has not filled the copy.
        for (const engine::Ref<BaseStage>& stage : config->Stages) {
            if (!stage) continue;
            // One stage failing to let go must not keep the others, or the
            // cancellation of the transitions, from happening.
            try {
                stage->ReleaseRun();
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
            }
        }
    }
    _stages.clear();
    DisposableWithCts::Dispose();
}

}  // namespace PizzaGame::Controllers
