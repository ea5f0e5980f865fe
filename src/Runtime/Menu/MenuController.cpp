/*
 * Moves the game between the menu scene, which this code never unloads, and one gameplay scene
 * loaded additively beside it. Icon clicks, the home button and the model's events start
 * coroutines that are not awaited; each raises _switchRunning through SwitchRun, shows the loading
 * screen, changes scenes underneath and hides it again. Requests that arrive while the flag is up
 * are dropped, not queued. Initialize makes the icons and the subscriptions, Dispose takes them
 * off again, and _currentIconIndex carries the chosen pizza from one switch to the next.
 */
#include "Runtime/Menu/MenuController.h"

#include <functional>
#include <string>

#include "Runtime/Menu/SceneNames.h"
#include "engine/async/AsyncOperationTask.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

namespace PizzaGame::Menu {
namespace {

// Marks a switch as running for as long as the coroutine that holds it runs.
class SwitchRun {
public:
    explicit SwitchRun(bool& running) : running_(running) { running_ = true; }
    // Runs when the coroutine ends by exception or cancellation too, so a failed switch does not
    // block later ones.
    ~SwitchRun() { running_ = false; }
    // A copy would lower the flag when it is destroyed, while the switch still runs.
    SwitchRun(const SwitchRun&) = delete;
    SwitchRun& operator=(const SwitchRun&) = delete;

private:
    bool& running_;
};

}  // namespace

MenuController::MenuController(engine::Ref<LoadingScreen> loadingScreenView, engine::Ref<MenuCameraHolder> menuCamera,
                               engine::Ref<::Views::HomeButton> homeButtonView,
                               engine::Ref<Views::SkipButton> skipButtonView,
                               engine::Ref<::Views::BackButton> backButtonView, engine::Ref<MenuView> menuView,
                               engine::Ref<MenuPizzaConfig> config,
                               engine::Ref<engine::LifetimeScope> parentLifetimeScope,
                               engine::Ref<MenuModel> pizzaMenuModel,
                               engine::Ref<Sound::PizzaAudioService> soundService,
                               engine::Ref<Sound::PizzaAudioConfig> soundConfig)
    : _loadingScreenView(std::move(loadingScreenView)),
      _menuCamera(std::move(menuCamera)),
      _homeButtonView(std::move(homeButtonView)),
      _skipButtonView(std::move(skipButtonView)),
      _backButtonView(std::move(backButtonView)),
      _menuView(std::move(menuView)),
      _config(std::move(config)),
      _parentLifetimeScope(std::move(parentLifetimeScope)),
      _pizzaMenuModel(std::move(pizzaMenuModel)),
      _soundService(std::move(soundService)),
      _soundConfig(std::move(soundConfig)) {}

void MenuController::Initialize() {
    _canClick = true;
    CreateMenuIcons();
    _soundService->Play(_soundConfig->MusicMenuTheme);
    _pizzaMenuModel->MenuLoadingFromGameplayStarted.Add(this, &MenuController::LoadMenu);
    _pizzaMenuModel->LoadNextMiniGame.Add(this, &MenuController::LoadNextMiniGame);
    _pizzaMenuModel->ReloadMinGame.Add(this, &MenuController::ReloadMiniGame);
    // -1 means no pizza chosen yet: ReloadMiniGame refuses it, and LoadNextMiniGame steps from it
    // to the first config.
    _currentIconIndex = -1;
    _homeButtonView->SetActive(false);
    _homeButtonView->Button->onClick.AddListener(this, &MenuController::OnHomeButtonClick);
    _skipButtonView->SetActive(false);
}

void MenuController::CreateMenuIcons() {
    const auto& configs = _config->GameplayConfigs;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        engine::Ref<Configs::PizzaGameConfig> config = configs[i];
        MenuPizzaIconView* icon = config && config->MenuIcon ? engine::Instantiate<MenuPizzaIconView>(config->MenuIcon)
                                                             : nullptr;
        if (!icon || !icon->Button) {
            engine::Debug::LogErrorFormat("The menu icon of pizza {0} is missing or has no button", i);
            continue;
        }
        _iconViews.emplace_back(icon);
        _menuView->AddIconToScroll(*icon);
        // The position in GameplayConfigs, not in _iconViews. If the second of three icons is
        // missing, the two that remain carry 0 and 2, which is what ReloadMiniGame needs to look
        // the config up.
        const int index = static_cast<int>(i);
        icon->Button->onClick.AddListener([this, index, config] { OnIconClick(index, config); });
    }
    if (_menuView->Scroll()) _menuView->Scroll()->UpdateLayout();
}

void MenuController::OnIconClick(int index, const engine::Ref<Configs::PizzaGameConfig>& config) {
    // _canClick stays false during the whole stay in gameplay until LoadMenu sets it again;
    // _switchRunning covers the time a switch takes. Either one alone would let some clicks
    // through.
    if (!_canClick || _switchRunning) return;
    _canClick = false;
    LoadPizzaGameplay(config);
    _soundService->Play(_soundConfig->ButtonClick);
    _currentIconIndex = index;
}

void MenuController::OnHomeButtonClick() {
    // A switch under way (a reload, say) finishes first; the press is dropped.
    if (_switchRunning) return;
    if (!_homeButtonView->CheckConditions()) return;
    // Comes before the click sound, which would be cut off if the order were turned round.
    _soundService->StopAllSound();
    // LoadMenu is subscribed to this event, so the home button takes the same path as anything
    // else that raises it.
    _pizzaMenuModel->MenuLoadingFromGameplayStarted.Invoke();
    _soundService->Play(_soundConfig->ButtonClick);
    _backButtonView->SetActive(false);
}

// Only asks; the flag itself is raised by SwitchRun inside the coroutine, so each entry point
// calls this before starting one.
bool MenuController::CanStartSwitch(const char* request) const {
    if (!_switchRunning) return true;
    engine::Debug::LogWarningFormat("{0} was asked for while a scene switch is running; the request is ignored",
                                    request);
    return false;
}

void MenuController::LoadPizzaGameplay(engine::Ref<Configs::PizzaGameConfig> config) {
    if (!CanStartSwitch("A gameplay load")) return;
    LoadPizzaGameplayAsync(std::move(config), Token()).Forget();
}

engine::Task<> MenuController::LoadPizzaGameplayAsync(engine::Ref<Configs::PizzaGameConfig> config,
                                                      engine::CancellationToken token) {
    SwitchRun run(_switchRunning);
    co_await _loadingScreenView->ShowAsync(token);
    co_await LoadGameplayAsync(config, token);
    co_await _loadingScreenView->HideAsync(token);
    // Shown only after the loading screen is gone, and not reached when a step above throws.
    _skipButtonView->SetActive(true);
    _homeButtonView->SetActive(true);
}

engine::Task<> MenuController::LoadGameplayAsync(engine::Ref<Configs::PizzaGameConfig> config,
                                                 engine::CancellationToken token) {
    // Clears away the previous pizza first, so the name lookup after loading finds the new scene.
    // Coming from the menu there is no gameplay scene loaded and this has nothing to wait for.
    co_await UnloadGameplayAsync(token);
    co_await LoadGameplaySceneAsync(config, token);
    _menuView->SetActive(false);
    _soundService->Stop(_soundConfig->MusicMenuTheme);
    // By the kind's name, so a reload of the same kind keeps its theme running.
    _soundService->PlayByIdIfNotPlaying(engine::TypeRegistry::EnumName(config->PizzaType),
                                        _soundConfig->GameplayMusicThemes, false);
}

engine::Task<> MenuController::LoadGameplaySceneAsync(engine::Ref<Configs::PizzaGameConfig> config,
                                                      engine::CancellationToken token) {
    // The next scope built (the gameplay scope) is a child of the menu scope and
    // resolves the chosen config. Closed in reverse order on every way out.
    engine::LifetimeScope::EnqueueGuard parentOverride = engine::LifetimeScope::EnqueueParent(_parentLifetimeScope);
    // Both guards have to last until the scene is loaded, because the gameplay scope is built
    // during the load.
    engine::LifetimeScope::EnqueueGuard installation = engine::LifetimeScope::Enqueue(
        [config](engine::ContainerBuilder& builder) { builder.RegisterInstance(config.get()); });
    _pizzaMenuModel->GameplayLoadingStarted.Invoke();
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(SceneNames::PizzaGameplay, engine::LoadSceneMode::Additive);
    // A named predicate: GCC 12 mishandles lambda temporaries inside a co_await expression.
    std::function<bool()> loaded = [operation] { return operation->isDone(); };
    co_await engine::WaitUntil(loaded, token);
    // Possible only once the scene is loaded, hence after the wait. Objects created from now on go
    // into the gameplay scene by default.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(SceneNames::PizzaGameplay));
    installation.Dispose();
    parentOverride.Dispose();
}

engine::Task<> MenuController::UnloadGameplayAsync(engine::CancellationToken token) {
    engine::Scene gameplay = engine::SceneManager::GetSceneByName(SceneNames::PizzaGameplay);
    if (!gameplay.isLoaded()) co_return;
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::UnloadSceneAsync(gameplay);
    if (!operation) co_return;  // refused: nothing to wait for
    co_await engine::ToTask(*operation, token);
}

void MenuController::LoadMenu() {
    if (!CanStartSwitch("The return to the menu")) return;
    ReturnToMenuAsync(Token()).Forget();
    // Set while the switch may still be running; OnIconClick also checks _switchRunning, so no
    // click gets in before it ends.
    _canClick = true;
}

engine::Task<> MenuController::ReturnToMenuAsync(engine::CancellationToken token) {
    SwitchRun run(_switchRunning);
    co_await LoadMenuAsync(token);
}

engine::Task<> MenuController::LoadMenuAsync(engine::CancellationToken token) {
    _skipButtonView->SetActive(false);
    _homeButtonView->SetActive(false);
    co_await _loadingScreenView->ShowAsync(token);
    co_await UnloadGameplayAsync(token);
    _menuView->SetActive(true);
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(SceneNames::PizzaMenu));
    _soundService->Play(_soundConfig->MusicMenuTheme);
    // Which theme is playing is not recorded here, so each one in the list is stopped.
    for (Sound::AudioHolderById& theme : _soundConfig->GameplayMusicThemes) _soundService->Stop(theme.AudioContainer);
    // Scrolls to the pizza played last, which may differ from the one clicked, since
    // LoadNextMiniGame moves the index.
    if (_menuView->Scroll()) _menuView->Scroll()->GoToScreen(_currentIconIndex);
    // Raised while the loading screen still covers the menu.
    _pizzaMenuModel->MenuLoaded.Invoke();
    co_await _loadingScreenView->HideAsync(token);
}

void MenuController::ReloadMiniGame() {
    if (!CanStartSwitch("The same pizza again")) return;
    const auto& configs = _config->GameplayConfigs;
    // Also catches -1, which the cast below would turn into a huge index.
    if (_currentIconIndex < 0 || _currentIconIndex >= static_cast<int>(configs.size())) {
        engine::Debug::LogWarning("The same pizza again was asked for before any pizza was chosen; ignored");
        return;
    }
    SwitchGameplayAsync(configs[static_cast<std::size_t>(_currentIconIndex)], Token()).Forget();
}

void MenuController::LoadNextMiniGame() {
    // Checked before the index moves; otherwise an ignored request would skip a pizza.
    if (!CanStartSwitch("The next pizza")) return;
    const auto& configs = _config->GameplayConfigs;
    if (configs.empty()) return;
    ++_currentIconIndex;
    // Wraps round: with three configs, 2 becomes 3 and then 0.
    if (_currentIconIndex >= static_cast<int>(configs.size())) _currentIconIndex = 0;
    SwitchGameplayAsync(configs[static_cast<std::size_t>(_currentIconIndex)], Token()).Forget();
}

// Leaves the home and skip buttons alone, unlike LoadPizzaGameplayAsync, which has already shown
// them when one pizza follows another.
engine::Task<> MenuController::SwitchGameplayAsync(engine::Ref<Configs::PizzaGameConfig> config,
                                                   engine::CancellationToken token) {
    SwitchRun run(_switchRunning);
    co_await _loadingScreenView->ShowAsync(token);
    co_await LoadGameplayAsync(config, token);
    co_await _loadingScreenView->HideAsync(token);
}

void MenuController::Dispose() {
    DisposableWithCts::Dispose();
    // The icon listeners hold a plain `this`, so they must go before the controller does. Icons
    // that no longer exist are passed over.
    for (const auto& icon : _iconViews)
        if (icon && icon->Button) icon->Button->onClick.RemoveAllListeners();
    if (MenuModel* model = _pizzaMenuModel.get()) {
        model->ReloadMinGame.Remove(this, &MenuController::ReloadMiniGame);
        model->LoadNextMiniGame.Remove(this, &MenuController::LoadNextMiniGame);
        model->MenuLoadingFromGameplayStarted.Remove(this, &MenuController::LoadMenu);
    }
    if (::Views::HomeButton* home = _homeButtonView.get())
        if (home->Button) home->Button->onClick.RemoveAllListeners();
}

}  // namespace PizzaGame::Menu
