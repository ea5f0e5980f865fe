#pragma once
// The world every stage's tests play in: the content's gameplay scene
// "PizzaGameplay" playing one pizza of its own (the test chooses its stages),
// under a stand-in for the menu scene: a scope with the content's sounds, the
// audio service, the menu model and the home, skip and back buttons on an
// overlay canvas where the menu puts them (home top left, skip bottom right).
// The home button acts as the menu's does: it leaves (counted in `leftByHome`)
// only while its conditions hold. Everything is driven through the screen, as a
// child would: fingers in screen pixels of the 1920 × 1080 screen; the clips
// played are read with PlayedClips (GameplayTestScene.h).
//
// A stage's scene derives from it, names the stages its pizza plays and adds
// what its tests touch (its stage, views and gestures):
//
//   class CuttingStageScene : public StageScene {
//   public:
//       explicit CuttingStageScene(engine::testing::TouchDriver& fingers, Configs::PizzaKind kind = ...)
//           : StageScene(fingers, kind) {
//           PlayStages({Configs::PizzaPreparationStages::CutStage});
//       }
//       Controllers::CutStage& Stage() const { return StageAs<Controllers::CutStage>(...); }
//   };
//
// and its tests load the gameplay: LoadGameplay() as the menu loads a pizza's
// first stage, LoadGameplayAsLaterStage(shape) as the game reaches any later one
// (the backdrop that the first stage makes is made here, the chosen dough shape
// is set, and the home button is left non-interactable as the stage before
// leaves it at its exit). Both run the frame in which the stage starts.
// UnloadGameplay leaves it; loading again plays the pizza anew.
#include <functional>
#include <memory>
#include <vector>

#include "Content.h"
#include "ContentAssets.h"
#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/PizzaShape.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Utils/GameplayTestScene.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "audio/PizzaAudio.h"
#include "configs/PizzaGameConfigs.h"
#include "configs/StageCatalog.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/Button.h"
#include "hints/Runtime/ISingleActionHintsService.h"
#include "scenes/SceneParts.h"

namespace PizzaGame::Testing {

// What the menu scope gives the gameplay scope.
class TestMenuScope : public engine::LifetimeScope {
public:
    engine::Ref<Sound::PizzaAudioConfig> audioConfig;
    engine::Ref<Sound::PizzaAudioService> audio;
    engine::Ref<Menu::MenuModel> menuModel;
    engine::Ref<::Views::HomeButton> home;
    engine::Ref<Views::SkipButton> skip;
    engine::Ref<::Views::BackButton> back;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(audioConfig.get());
        builder.RegisterComponent(audio.get()).AsImplementedInterfaces().AsSelf();
        builder.RegisterInstance(menuModel.get());
        builder.RegisterInstance(home.get());
        builder.RegisterInstance(skip.get());
        builder.RegisterInstance(back.get());
    }
};

class StageScene {
public:
    // Screen pixels of the buttons' centres (160 px squares, 40 px from their corners).
    static constexpr float HomeButtonX = 40.0f + 80.0f;
    static constexpr float HomeButtonY = 1080.0f - 40.0f - 80.0f;
    static constexpr float SkipButtonX = 1920.0f - 40.0f - 80.0f;
    static constexpr float SkipButtonY = 40.0f + 80.0f;

    StageScene(const StageScene&) = delete;
    StageScene& operator=(const StageScene&) = delete;

    void LoadGameplay() { Load(nullptr); }
    void LoadGameplayAsLaterStage(Configs::PizzaShape shape = Configs::PizzaShape::Circle) {
        home_->Button->interactable = false;
        Load([this, shape](Controllers::StartupLifetimeScope& gameplay) {
            engine::SceneManager::SetActiveScene(
                engine::SceneManager::GetSceneByName(Menu::SceneNames::PizzaGameplay));
            Model().CurrentShapeType = shape;
            auto background = container_->Resolve<Models::GameBackgroundModel>();
            background->CreateBackground(config_->BackgroundView, gameplay.transform());
            background->BackgroundView->EnableFrontBackground();
        });
    }
    void UnloadGameplay() {
        engine::SceneManager::UnloadSceneAsync(Menu::SceneNames::PizzaGameplay);
        fingers_.Step(2);
        container_.reset();
    }

    Configs::PizzaGameConfig& Config() const { return *config_; }
    // The content's stage of that kind for the scene's pizza, as its class.
    template <class T>
    T& StageAs(Configs::PizzaPreparationStages kind) const {
        return dynamic_cast<T&>(*Content::StageCatalog::Find(kind, kind_));
    }
    Models::GameModel& Model() const { return *container_->Resolve<Models::GameModel>(); }
    Views::Background& Backdrop() const { return *container_->Resolve<Models::GameBackgroundModel>()->BackgroundView; }
    HInt::ProxyPizzaHintService& HintFacade() const { return *container_->Resolve<HInt::ProxyPizzaHintService>(); }
    HInt::HintModel& HintState() const { return *HintFacade().Model(); }
    bool HintPlaying() const { return container_->Resolve<Hints::ISingleActionHintsService>()->IsPlaying(); }
    Menu::MenuModel& MenuEvents() const { return *menuModel_; }
    ::Views::HomeButton& Home() const { return *home_; }
    Views::SkipButton& Skip() const { return *skip_; }
    Sound::PizzaAudioService& Audio() const { return *audio_; }
    bool ButtonsInteractable() const { return home_->Button->interactable && skip_->Value->interactable; }

    static engine::Vector2 Screen(const engine::Vector3& world) {
        return engine::testing::TouchDriver::ToScreen(world);
    }
    static engine::Vector2 Screen(const engine::Component& component) {
        return Screen(component.transform()->position());
    }
    // Runs frames until `done` holds; fails the test after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, const char* what) {
        return fingers_.driver().RunUntil(done, maxFrames, what);
    }
    void TapSkip(int finger = 1) { fingers_.Tap({SkipButtonX, SkipButtonY}, 1, finger); }
    void TapHome(int finger = 0) { fingers_.Tap({HomeButtonX, HomeButtonY}, 1, finger); }

    // Reports of stage completion (GameModel::StageCompleted) in this gameplay
    // run, and the times the home button left the game.
    int reports = 0;
    int leftByHome = 0;

protected:
    // Registers the content and builds the menu stand-in; the pizza plays no
    // stage until PlayStages.
    explicit StageScene(engine::testing::TouchDriver& fingers, Configs::PizzaKind kind)
        : fingers_(fingers), kind_(kind) {
        Content::RegisterAll();
        BuildMenuStandIn();
        config_ = &Content::Assets::Make<Configs::PizzaGameConfig>("TestPizza");
        config_->PizzaType = kind;
        config_->BackgroundView = Content::PizzaConfigs::MakeBackground(kind);
    }
    // The content's stages of the scene's pizza kind, in order: the stages its
    // pizza plays, whatever stages the content's pizzas play.
    void PlayStages(const std::vector<Configs::PizzaPreparationStages>& stages) {
        config_->Stages.clear();
        for (Configs::PizzaPreparationStages stage : stages)
            config_->Stages.push_back(Content::StageCatalog::Find(stage, kind_));
    }

    engine::testing::TouchDriver& fingers_;

private:
    // Loads the gameplay scene as the menu does: the menu scope queued as its
    // parent, the pizza's config as an extra registration. `prepare` runs once
    // the scene is loaded, before the frame in which its stage starts.
    void Load(const std::function<void(Controllers::StartupLifetimeScope&)>& prepare) {
        {
            auto parent = engine::LifetimeScope::EnqueueParent(scope_);
            Configs::PizzaGameConfig* config = config_;
            auto extra = engine::LifetimeScope::Enqueue(
                [config](engine::ContainerBuilder& builder) { builder.RegisterInstance(config); });
            engine::SceneManager::LoadScene(Menu::SceneNames::PizzaGameplay, engine::LoadSceneMode::Additive);
        }
        auto* gameplay = engine::Object::FindObjectOfType<Controllers::StartupLifetimeScope>();
        container_ = gameplay->Container();
        reports = 0;
        Model().StageCompleted.Add([this](Configs::PizzaKind) { ++reports; });
        if (prepare) prepare(*gameplay);
        fingers_.Step();
    }

    void BuildMenuStandIn() {
        engine::GameObject* canvas = Content::SceneParts::CreateOverlayCanvas("NavigationButtons", 100);
        const engine::Vector2 size{160.0f, 160.0f};
        engine::GameObject* homeObject = Content::SceneParts::CreateStretched("HomeButton", canvas->transform());
        home_ = homeObject->AddComponent<::Views::HomeButton>();
        home_->Button = Content::SceneParts::CreateButton("Home", homeObject->transform(), {0, 1}, {40, -40}, size, {});
        home_->_root = home_->Button->gameObject();
        engine::GameObject* backObject = Content::SceneParts::CreateStretched("BackButton", canvas->transform());
        back_ = backObject->AddComponent<::Views::BackButton>();
        back_->Button =
            Content::SceneParts::CreateButton("Back", backObject->transform(), {0, 1}, {240, -40}, size, {});
        back_->_root = back_->Button->gameObject();
        engine::Button* skip =
            Content::SceneParts::CreateButton("Skip", canvas->transform(), {1, 0}, {-40, 40}, size, {});
        skip_ = skip->gameObject()->AddComponent<Views::SkipButton>();
        skip_->Value = skip;

        audio_ = engine::GameObject::Create("AudioService")->AddComponent<Sound::PizzaAudioService>();
        audio_->SetAudioMixer(Content::PizzaAudio::Mixer());
        menuModel_ = engine::GameObject::Create("MenuModel")->AddComponent<Menu::MenuModel>();

        // The menu's own home action, added before any stage's.
        home_->Button->onClick.AddListener([this] {
            if (!home_->CheckConditions()) return;
            audio_->StopAllSound();
            menuModel_->InvokeMenuLoadingFromGameplayStarted();
            audio_->Play(Content::PizzaAudio::Config().ButtonClick);
            ++leftByHome;
        });

        // Set up before it wakes: its container is built in Awake.
        engine::GameObject* scopeObject = engine::GameObject::Create("TestMenuScope");
        scopeObject->SetActive(false);
        scope_ = scopeObject->AddComponent<TestMenuScope>();
        scope_->audioConfig = &Content::PizzaAudio::Config();
        scope_->audio = audio_;
        scope_->menuModel = menuModel_;
        scope_->home = home_;
        scope_->skip = skip_;
        scope_->back = back_;
        scopeObject->SetActive(true);
    }

    Configs::PizzaKind kind_;
    Configs::PizzaGameConfig* config_ = nullptr;
    ::Views::HomeButton* home_ = nullptr;
    Views::SkipButton* skip_ = nullptr;
    ::Views::BackButton* back_ = nullptr;
    Sound::PizzaAudioService* audio_ = nullptr;
    Menu::MenuModel* menuModel_ = nullptr;
    TestMenuScope* scope_ = nullptr;
    std::shared_ptr<engine::IObjectResolver> container_;
};

}  // namespace PizzaGame::Testing
