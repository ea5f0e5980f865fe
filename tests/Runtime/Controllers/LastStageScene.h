#pragma once
// The content's gameplay scene "PizzaGameplay" playing one pizza whose only stage
// is its final stage, under a stand-in for the menu scene: a scope with the
// content's sounds, the audio service, the menu model and the home, skip and
// back buttons on an overlay canvas where the menu puts them; the home button
// acts as the menu's does (it leaves only while its conditions hold). The
// backdrop, which the first stage of a pizza makes, is made by the scene.
// Everything is driven through the screen, as a child would: fingers in screen
// pixels of the 1920 × 1080 screen.
#include <string>
#include <vector>

#include "Content.h"
#include "ContentAssets.h"
#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Controllers/LastStage.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "audio/PizzaAudio.h"
#include "configs/PizzaGameConfigs.h"
#include "configs/StageCatalog.h"
#include "engine/audio/AudioLog.h"
#include "engine/device/SystemInfo.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/Button.h"
#include "gameplay/GameplayContent.h"
#include "scenes/SceneParts.h"
#include "stages/final/FinalStageContent.h"

namespace PizzaGame::Testing {

// What the menu scope gives the gameplay scope.
class FinalStageMenuScope : public engine::LifetimeScope {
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

class LastStageScene {
public:
    // Screen pixels of the home button's centre (160 px square, 40 px from the top left).
    static constexpr float HomeButtonX = 40.0f + 80.0f;
    static constexpr float HomeButtonY = 1080.0f - 40.0f - 80.0f;

    explicit LastStageScene(engine::testing::TouchDriver& fingers,
                            Configs::PizzaKind kind = Configs::PizzaKind::Classic)
        : fingers_(fingers), kind_(kind) {
        // A phone: the panels scroll with the summed movement of the fingers.
        engine::SystemInfo::SetDeviceType(engine::DeviceType::Handheld);
        Content::RegisterAll();
        Content::FinalStage::RegisterFinalStageContent(Content::Gameplay::VisualConfig());
        BuildMenuStandIn();
        config_ = &Content::Assets::Make<Configs::PizzaGameConfig>("TestPizza");
        config_->PizzaType = kind;
        config_->BackgroundView = Content::PizzaConfigs::MakeBackground(kind);
        config_->Stages.push_back(Content::StageCatalog::Find(Configs::PizzaPreparationStages::FinalStage, kind));
    }

    // Loads the gameplay scene as the menu does (made active), makes the backdrop
    // and runs the frame in which the stage starts.
    void LoadGameplay(Configs::PizzaShape shape = Configs::PizzaShape::Circle) {
        // As the stage before the final one leaves it at its exit.
        home_->Button->interactable = false;
        {
            auto parent = engine::LifetimeScope::EnqueueParent(scope_);
            Configs::PizzaGameConfig* config = config_;
            auto extra = engine::LifetimeScope::Enqueue(
                [config](engine::ContainerBuilder& builder) { builder.RegisterInstance(config); });
            engine::SceneManager::LoadScene(Menu::SceneNames::PizzaGameplay, engine::LoadSceneMode::Additive);
        }
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(Menu::SceneNames::PizzaGameplay));
        auto* gameplay = engine::Object::FindObjectOfType<Controllers::StartupLifetimeScope>();
        container_ = gameplay->Container();
        auto model = container_->Resolve<Models::GameModel>();
        model->CurrentShapeType = shape;
        reports = 0;
        model->StageCompleted.Add([this](Configs::PizzaKind) { ++reports; });
        auto background = container_->Resolve<Models::GameBackgroundModel>();
        background->CreateBackground(config_->BackgroundView, gameplay->transform());
        background->BackgroundView->EnableFrontBackground();
        fingers_.Step();
    }
    void UnloadGameplay() {
        engine::SceneManager::UnloadSceneAsync(Menu::SceneNames::PizzaGameplay);
        fingers_.Step(2);
        container_.reset();
    }

    Configs::PizzaGameConfig& Config() const { return *config_; }
    Controllers::LastStage& Stage() const {
        auto stage = Content::StageCatalog::Find(Configs::PizzaPreparationStages::FinalStage, kind_);
        return dynamic_cast<Controllers::LastStage&>(*stage);
    }
    Views::FinalStage::ViewFinalStage& View() const { return *Stage().FinalStageView(); }
    Views::FinalStage::CanvasForBakeButton& Buttons() const { return *Stage().BakeButtonCanvas(); }
    Views::FinalStage::PizzaTap& Pizza() const { return *View().PizzaView(); }
    HInt::ProxyPizzaHintService& HintFacade() const { return *container_->Resolve<HInt::ProxyPizzaHintService>(); }
    HInt::HintModel& HintState() const { return *HintFacade().Model(); }
    Menu::MenuModel& MenuEvents() const { return *menuModel_; }
    ::Views::HomeButton& Home() const { return *home_; }
    Views::SkipButton& Skip() const { return *skip_; }
    Sound::PizzaAudioService& Audio() const { return *audio_; }

    // The toppings of the current panel are live (the panel has come in).
    bool Decorating() const {
        const auto& items = Stage().IsSecondPanelState() ? Stage().SecondIngredientsViews() : Stage().IngredientsViews();
        return !items.empty() && items.front()->CanDrag();
    }
    bool RunUntilDecorating(int maxFrames = 300) {
        return fingers_.driver().RunUntil([this] { return Decorating(); }, maxFrames, "the toppings are live");
    }
    bool RunUntilServed(int maxFrames = 1800) {
        return fingers_.driver().RunUntil([this] { return reports > 0; }, maxFrames, "the pizza is served");
    }
    bool RunUntilEndPanel(int maxFrames = 600) {
        return fingers_.driver().RunUntil([this] { return Buttons().EndGamePanelShown(); }, maxFrames,
                                          "the end panel shows");
    }

    // The screen point of topping button `index` of the current panel.
    engine::Vector2 ToppingScreen(int index) const {
        const auto& items = Stage().IsSecondPanelState() ? Stage().SecondIngredientsViews() : Stage().IngredientsViews();
        return engine::testing::TouchDriver::ToScreen(
            items.at(static_cast<std::size_t>(index))->_referenceImage->transform()->position());
    }
    // Pulls topping `index` out sideways and drops it at `to` (screen).
    void DragTopping(int index, const engine::Vector2& to, int finger = 0) {
        fingers_.Drag(ToppingScreen(index), to, 12, finger);
    }
    engine::Vector2 PizzaScreen() const {
        return engine::testing::TouchDriver::ToScreen(Pizza().transform()->position());
    }
    void TapHome(int finger = 0) { fingers_.Tap({HomeButtonX, HomeButtonY}, 1, finger); }

    // Clips played since the last call, in order.
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const engine::AudioEvent& event : engine::AudioLog::Events())
            if (event.kind == engine::AudioEventKind::Play) clips.push_back(event.clip);
        engine::AudioLog::Clear();
        return clips;
    }

    // Reports of stage completion in this gameplay run, and the menu's answers.
    int reports = 0;
    int leftByHome = 0;

private:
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
        engine::GameObject* scopeObject = engine::GameObject::Create("FinalStageMenuScope");
        scopeObject->SetActive(false);
        scope_ = scopeObject->AddComponent<FinalStageMenuScope>();
        scope_->audioConfig = &Content::PizzaAudio::Config();
        scope_->audio = audio_;
        scope_->menuModel = menuModel_;
        scope_->home = home_;
        scope_->skip = skip_;
        scope_->back = back_;
        scopeObject->SetActive(true);
    }

    engine::testing::TouchDriver& fingers_;
    Configs::PizzaKind kind_;
    Configs::PizzaGameConfig* config_ = nullptr;
    ::Views::HomeButton* home_ = nullptr;
    Views::SkipButton* skip_ = nullptr;
    ::Views::BackButton* back_ = nullptr;
    Sound::PizzaAudioService* audio_ = nullptr;
    Menu::MenuModel* menuModel_ = nullptr;
    FinalStageMenuScope* scope_ = nullptr;
    std::shared_ptr<engine::IObjectResolver> container_;
};

}  // namespace PizzaGame::Testing
