#pragma once
// Does all scene switching of the game: the entry point of the menu scope.
// Initialize makes one icon per configured pizza, starts the menu music and
// listens to the menu model and the home button. An icon tap loads the gameplay
// scene "PizzaGameplay" on top of the menu, with the chosen PizzaGameConfig
// registered in the gameplay scope (a child of the menu scope). The home button
// and the end panel's back button return to the menu; the end panel's repeat and
// next buttons load the same pizza again or the next one of the list (wrapping
// to the first). The controller also switches between the menu music and the
// pizza's music and shows the home and skip buttons only in gameplay.
//
// Switches: an icon tap, the return to the menu, repeat and next each run as one
// switch, from the loading screen's show to its hide. A switch requested while
// another runs (a second icon tap, home during a reload) is ignored: the buttons
// (icons, home) silently, the menu model's requests with a warning. Leaving the
// gameplay unloads the scene named "PizzaGameplay", whichever scene is active.
//
// All asynchronous work runs on the controller's token, which Dispose cancels;
// a cancelled switch ends at its current wait, closing the scope queues it
// opened and leaving the loading screen as it was.
#include <memory>
#include <vector>

#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Menu/MenuCameraHolder.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Menu/MenuPizzaConfig.h"
#include "Runtime/Menu/MenuPizzaIconView.h"
#include "Runtime/Menu/MenuView.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Ref.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace PizzaGame::Menu {

class MenuController : public OstrelCore::Utils::Threading::DisposableWithCts, public engine::IInitializable {
public:
    using Dependencies =
        engine::TypeList<engine::Ref<LoadingScreen>, engine::Ref<MenuCameraHolder>, engine::Ref<::Views::HomeButton>,
                         engine::Ref<Views::SkipButton>, engine::Ref<::Views::BackButton>, engine::Ref<MenuView>,
                         engine::Ref<MenuPizzaConfig>, engine::Ref<engine::LifetimeScope>, engine::Ref<MenuModel>,
                         engine::Ref<Sound::PizzaAudioService>, engine::Ref<Sound::PizzaAudioConfig>>;

    MenuController(engine::Ref<LoadingScreen> loadingScreenView, engine::Ref<MenuCameraHolder> menuCamera,
                   engine::Ref<::Views::HomeButton> homeButtonView, engine::Ref<Views::SkipButton> skipButtonView,
                   engine::Ref<::Views::BackButton> backButtonView, engine::Ref<MenuView> menuView,
                   engine::Ref<MenuPizzaConfig> config, engine::Ref<engine::LifetimeScope> parentLifetimeScope,
                   engine::Ref<MenuModel> pizzaMenuModel, engine::Ref<Sound::PizzaAudioService> soundService,
                   engine::Ref<Sound::PizzaAudioConfig> soundConfig);

    // Cancels a running switch, then removes every listener the controller added
    // (icons, home button, menu model).
    void Dispose() override;
    void Initialize() override;

    // Loads the gameplay scene for a pizza behind the loading screen, then shows
    // the skip and home buttons. Fire-and-forget; one switch.
    void LoadPizzaGameplay(engine::Ref<Configs::PizzaGameConfig> config);
    // Unloads a loaded gameplay scene, loads "PizzaGameplay" as a child scope of
    // the menu scope with `config` registered in it, hides the menu and switches
    // to the pizza's music. One step of a switch; cancellable at its waits.
    engine::Task<> LoadGameplayAsync(engine::Ref<Configs::PizzaGameConfig> config, engine::CancellationToken token);
    // Back to the menu (fire-and-forget); lets the icons be tapped again.
    void LoadMenu();
    // Hides the buttons, unloads "PizzaGameplay" behind the loading screen, shows
    // the menu with its music, scrolls to the pizza played and raises MenuLoaded.
    engine::Task<> LoadMenuAsync(engine::CancellationToken token);
    // The pizza being played, once more. Fire-and-forget.
    void ReloadMiniGame();
    // The next pizza of the list, wrapping to the first. Fire-and-forget.
    void LoadNextMiniGame();
    void SetButtonInteractable(bool flag) { _canClick = flag; }
    // Makes one icon per pizza of the list (menu order) and lays the list out.
    void CreateMenuIcons();

    // Queries.
    bool CanClick() const { return _canClick; }
    // Index in the list of the pizza played last; -1 before the first icon tap.
    int CurrentIconIndex() const { return _currentIconIndex; }
    const std::vector<engine::Ref<MenuPizzaIconView>>& IconViews() const { return _iconViews; }
    bool IsSwitching() const { return _switchRunning; }

private:
    void OnIconClick(int index, const engine::Ref<Configs::PizzaGameConfig>& config);
    void OnHomeButtonClick();
    // Rejects a model request while a switch runs (with a warning naming it).
    bool CanStartSwitch(const char* request) const;
    engine::Task<> LoadPizzaGameplayAsync(engine::Ref<Configs::PizzaGameConfig> config,
                                          engine::CancellationToken token);
    engine::Task<> SwitchGameplayAsync(engine::Ref<Configs::PizzaGameConfig> config, engine::CancellationToken token);
    engine::Task<> ReturnToMenuAsync(engine::CancellationToken token);
    // Steps 2 to 6 of LoadGameplayAsync: from opening the scope queues to closing them.
    engine::Task<> LoadGameplaySceneAsync(engine::Ref<Configs::PizzaGameConfig> config,
                                          engine::CancellationToken token);
    engine::Task<> UnloadGameplayAsync(engine::CancellationToken token);

    engine::Ref<LoadingScreen> _loadingScreenView;
    engine::Ref<MenuCameraHolder> _menuCamera;
    engine::Ref<::Views::HomeButton> _homeButtonView;
    engine::Ref<Views::SkipButton> _skipButtonView;
    engine::Ref<::Views::BackButton> _backButtonView;
    engine::Ref<MenuView> _menuView;
    engine::Ref<MenuPizzaConfig> _config;
    engine::Ref<engine::LifetimeScope> _parentLifetimeScope;
    engine::Ref<MenuModel> _pizzaMenuModel;
    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    bool _canClick = false;
    int _currentIconIndex = -1;
    std::vector<engine::Ref<MenuPizzaIconView>> _iconViews;
    // From the start of a switch to the end of its last wait.
    bool _switchRunning = false;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::MenuController, "PizzaGame.Menu", "MenuController");
