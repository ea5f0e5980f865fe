#pragma once
// The game's shell as it boots: the authored content (services scene, "PizzaMenu",
// the nine pizza configs) with a small gameplay scene of the test's own: the real
// gameplay scope (StartupLifetimeScope) with fixture tap-zone and hint templates
// and a camera. The pizzas' stage lists are emptied, so a gameplay run ends at
// once with "End Game" and the tests look at the scene switching only.
//
// Analytics events are recorded instead of logged; touches go through the
// engine's input (TouchDriver) at the screen centre of what they tap. The game's
// data lives in a fresh folder per fixture, where a parent has already accepted
// the terms (so the privacy alert stays away from the menu).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Content.h"
#include "PrivacyPolicy/PrivacyPolicyAlert.h"
#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/HInt/HintPauseSwitcher.h"
#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Menu/MenuController.h"
#include "Runtime/Menu/MenuLifetimeScope.h"
#include "Runtime/Menu/ParentZoneView.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Menu/ServicesManager.h"
#include "Runtime/Menu/ServicesScope.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "configs/PizzaGameConfigs.h"
#include "engine/device/Analytics.h"
#include "engine/device/AnalyticsBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "moreappsratebonus/RateUs/RatePrefs.h"
#include "utility-library/Storage/PrefsStorage.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hints/Runtime/Config/HintsConfig.h"
#include "hints/Runtime/Views/HintView.h"
#include "tapzone/Runtime/TapZoneConfig.h"
#include "tapzone/Runtime/TapZoneEventProxyComponent.h"
#include "tapzone/Runtime/TapZoneParticlesView.h"
#include "tapzone/Runtime/TapZoneView.h"

namespace PizzaGame::Testing {

class RecordingAnalytics : public engine::IAnalyticsBackend {
public:
    void Send(std::vector<engine::AnalyticsEvent> batch) override {
        for (auto& event : batch) names.push_back(event.name);
    }
    std::vector<std::string> names;
};

// The gameplay scene's fixture assets. A base of the fixture, so that they
// outlive the frame driver, whose destruction resets the engine (and with it
// destroys the scenes that still refer to them).
struct ShellAssets {
    static std::unique_ptr<TapZone::TapZoneConfig> MakeTapZoneConfig() {
        auto config = std::make_unique<TapZone::TapZoneConfig>();
        config->TapZoneView = engine::Prefab(
            "TapZone",
            [](engine::GameObject& root) {
                root.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceCamera;
                auto* view = root.AddComponent<TapZone::TapZoneView>();
                root.AddComponent<TapZone::TapZoneEventProxyComponent>();
                view->OnValidate();
            },
            engine::MakeTransform<engine::RectTransform>());
        config->ParticlesView = engine::Prefab("FingerParticles", [](engine::GameObject& root) {
            root.AddComponent<engine::ParticleSystem>();
            root.AddComponent<TapZone::TapZoneParticlesView>();
        });
        return config;
    }

    std::unique_ptr<Configs::VisualPizzaConfig> visual = [] {
        auto config = std::make_unique<Configs::VisualPizzaConfig>();
        config->name = "VisualPizzaConfig";
        config->DragSpeed = 60.0f;
        config->DragScale = 1.2f;
        config->DragSortingLayer = 50;
        return config;
    }();
    std::unique_ptr<TapZone::TapZoneConfig> tapZone = MakeTapZoneConfig();
    std::shared_ptr<Hints::Config::HintsConfig> hints =
        std::make_shared<Hints::Config::HintsConfig>(engine::Prefab("Hint", [](engine::GameObject& root) {
            root.AddComponent<Hints::Views::HintView>();
        }));
};

// A device that took the rating gift and saw the congratulations popup on an
// earlier run, so that nothing of the rating stands between a tap and the menu.
inline void TakeTheRatingGiftLongAgo() {
    OstrelCore::Utils::Storage::PrefsStorage("RateBonusData").Save("MoreApps_RateBonus_AcceptTheGift", true);
    MoreAppsRateBonus::RatePrefs::PrefsUserHaveSeenGiftKey(true);
}

class ShellFixture : private ShellAssets {
public:
    using Kind = Configs::PizzaKind;

    engine::testing::TempFolder dataFolder;
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver touch{driver};
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // Every gameplay scope built, in order (null once its scene is gone).
    std::vector<engine::Ref<Controllers::StartupLifetimeScope>> gameplayScopes;

    ShellFixture() {
        engine::Application::SetDataRoot(dataFolder.path().string());
        engine::PlayerPrefs::SetInt(PrivacyPolicy::PrivacyPolicyAlert::TermsAcceptedPrefKey, 1);
        TakeTheRatingGiftLongAgo();
        engine::Analytics::SetBackend(analytics);
        Content::RegisterAll();
        for (const auto& config : Content::PizzaConfigs::All()) config->Stages.clear();
        engine::SceneManager::RegisterScene(Menu::SceneNames::PizzaGameplay,
                                            [this](engine::Scene) { BuildGameplay(); });
        sceneLoadedHandle = engine::SceneManager::sceneLoaded.Add(
            [this](engine::Scene scene, engine::LoadSceneMode) { loadedScenes.push_back(scene.name()); });
    }
    ~ShellFixture() { engine::SceneManager::sceneLoaded.Remove(sceneLoadedHandle); }
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    // Opens the services scene, as the game does at start.
    void Boot() { engine::SceneManager::LoadScene(Content::ServicesSceneName); }
    // Boots and runs until the menu shows with the loading screen gone.
    void BootToMenu() {
        Boot();
        driver.RunUntil([this] { return MenuIsUp(); }, 120, "the menu to show");
    }
    bool MenuIsUp() { return Menu() && !Loading().IsShown(); }
    bool GameplayIsUp() {
        return engine::SceneManager::GetSceneByName(Menu::SceneNames::PizzaGameplay).isLoaded() &&
               !Loading().IsShown() && !Controller().IsSwitching();
    }
    bool MenuIsBack() {
        return !engine::SceneManager::GetSceneByName(Menu::SceneNames::PizzaGameplay).isLoaded() &&
               !Loading().IsShown() && !Controller().IsSwitching();
    }

    // The shell's parts, found in the loaded scenes.
    Menu::LoadingScreen& Loading() { return *engine::Object::FindObjectOfType<Menu::LoadingScreen>(true); }
    Menu::ServicesScope& Services() { return *engine::Object::FindObjectOfType<Menu::ServicesScope>(true); }
    Menu::ServicesManager& Manager() { return *Services().Container()->Resolve<Menu::ServicesManager>(); }
    Menu::MenuLifetimeScope* Menu() { return engine::Object::FindObjectOfType<Menu::MenuLifetimeScope>(true); }
    Menu::MenuController& Controller() { return *Menu()->Container()->Resolve<Menu::MenuController>(); }
    Menu::MenuModel& Model() { return *Menu()->_pizzaMenuModel; }
    Menu::MenuView& View() { return *Menu()->_pizzaMenuView; }
    Sound::PizzaAudioService& Audio() { return *Menu()->_soundService; }
    Sound::PizzaAudioConfig& Sounds() { return *Menu()->_soundConfig; }
    ::Views::HomeButton& Home() { return *Menu()->_homeButtonView; }
    Views::SkipButton& Skip() { return *Menu()->_skipButtonView; }
    ::Views::BackButton& Back() { return *Menu()->_backButtonView; }
    Controllers::StartupLifetimeScope* Gameplay() {
        return gameplayScopes.empty() ? nullptr : gameplayScopes.back().get();
    }
    int GameplayLoads() const {
        return static_cast<int>(std::count(loadedScenes.begin(), loadedScenes.end(), Menu::SceneNames::PizzaGameplay));
    }
    engine::Ref<Configs::PizzaGameConfig> Pizza(int index) const { return Content::PizzaConfigs::All()[index]; }

    // Screen pixels of a UI object's centre (overlay canvases: world space is the screen).
    static engine::Vector2 ScreenCentre(engine::Component& ui) {
        auto corners = static_cast<engine::RectTransform*>(ui.transform())->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    void TapIcon(int index) { touch.Tap(ScreenCentre(*Controller().IconViews()[index]->Button)); }
    void TapHome() { touch.Tap(ScreenCentre(*Home().Button)); }
    // Scrolls the list until the icon is on screen.
    void ShowIcon(int index) {
        View().Scroll()->GoToScreen(index);
        driver.RunUntil([this] { return !View().Scroll()->isMoving(); }, 300, "the list to land");
    }

    // From the menu: taps the icon and runs until the gameplay has loaded.
    void PlayPizza(int index) {
        ShowIcon(index);
        TapIcon(index);
        driver.RunUntil([this] { return GameplayIsUp(); }, 300, "the gameplay to load");
    }
    // From gameplay: presses home and runs until the menu is back.
    void GoHome() {
        TapHome();
        driver.RunUntil([this] { return MenuIsBack(); }, 300, "the menu to come back");
    }

    // The clips of the audio service's sources that play now.
    std::vector<std::string> PlayingClips() {
        std::vector<std::string> clips;
        for (const auto& source : Audio().ActiveAudioSources())
            if (source && source->isPlaying() && source->clip()) clips.push_back(source->clip()->name());
        return clips;
    }
    bool IsPlaying(const std::string& clip) {
        auto clips = PlayingClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }

private:
    void BuildGameplay() {
        engine::GameObject* cameraObject = engine::GameObject::Create("GameplayCamera");
        cameraObject->tag = engine::Camera::MainCameraTag;
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.4f;
        auto* holder = cameraObject->AddComponent<Views::MainCameraHolder>();
        holder->_camera = camera;
        auto* switcher = engine::GameObject::Create("HintPauseSwitcher")->AddComponent<HInt::HintPauseSwitcher>();
        auto* scope =
            engine::GameObject::Create("StartupLifetimeScope")->AddComponent<Controllers::StartupLifetimeScope>();
        scope->_tapZoneConfig = tapZone.get();
        scope->_hintPauseDisabler = switcher;
        scope->_mainCameraView = holder;
        scope->_visualConfig = visual.get();
        scope->_hintsConfig = hints;
        gameplayScopes.emplace_back(scope);
    }

    std::vector<std::string> loadedScenes;
    engine::EventHandle sceneLoadedHandle;
};

}  // namespace PizzaGame::Testing
