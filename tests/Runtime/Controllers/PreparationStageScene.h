#pragma once
// The content's gameplay scene "PizzaGameplay" playing one pizza whose only stage
// is its preparation stage (or the stages a test asks for), under a stand-in for
// the menu scene: a scope with the content's sounds, the audio service, the menu
// model and the home, skip and back buttons on an overlay canvas where the menu
// puts them (home top left, skip bottom right).
// Everything is driven through the screen, as a child would: fingers in screen
// pixels of the 1920 × 1080 screen.
#include <functional>
#include <string>
#include <vector>

#include "Content.h"
#include "ContentAssets.h"
#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Controllers/PreparationStage.h"
#include "Runtime/Controllers/PreparationStageWithSelection.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "audio/PizzaAudio.h"
#include "hints/Runtime/ISingleActionHintsService.h"
#include "configs/PizzaGameConfigs.h"
#include "configs/StageCatalog.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/Button.h"
#include "scenes/SceneParts.h"
#include "stages/dough/DoughStageContent.h"

namespace PizzaGame::Testing {

// What the menu scope gives the gameplay scope.
class TestMenuScope : public engine::LifetimeScope {
public:
    engine::Ref<Sound::PizzaAudioConfig> audioConfig;
    engine::Ref<Sound::PizzaAudioService> audio;
    engine::Ref<::Views::HomeButton> home;
    engine::Ref<Views::SkipButton> skip;
    engine::Ref<::Views::BackButton> back;
    engine::Ref<Menu::MenuModel> menuModel;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(audioConfig.get());
        builder.RegisterInstance(menuModel.get());
        builder.RegisterComponent(audio.get()).AsImplementedInterfaces().AsSelf();
        builder.RegisterInstance(home.get());
        builder.RegisterInstance(skip.get());
        builder.RegisterInstance(back.get());
    }
};

class PreparationStageScene {
public:
    // Screen pixels of the skip button's centre (160 px square, 40 px from the corner).
    static constexpr float SkipButtonX = 1920.0f - 40.0f - 80.0f;
    static constexpr float SkipButtonY = 40.0f + 80.0f;

    // `stages`: the content's stages of the pizza the scene plays, in order.
    explicit PreparationStageScene(
        engine::testing::TouchDriver& fingers, Configs::PizzaKind kind = Configs::PizzaKind::Classic,
        const std::vector<Configs::PizzaPreparationStages>& stages = {Configs::PizzaPreparationStages::PreparingStage})
        : fingers_(fingers), kind_(kind) {
        Content::RegisterAll();
        BuildMenuStandIn();
        // A pizza of its own with only these stages, whatever stages the
        // content's pizzas play.
        config_ = &Content::Assets::Make<Configs::PizzaGameConfig>("TestPizza");
        config_->PizzaType = kind;
        config_->BackgroundView = Content::PizzaConfigs::MakeBackground(kind);
        for (Configs::PizzaPreparationStages stage : stages)
            config_->Stages.push_back(Content::StageCatalog::Find(stage, kind));
        LoadGameplay();
    }

    // Loads the gameplay scene (its stage starts in the next frame, which this runs).
    void LoadGameplay() {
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
        container_->Resolve<Models::GameModel>()->StageCompleted.Add([this](Configs::PizzaKind) { ++reports; });
        fingers_.Step();
    }
    void UnloadGameplay() {
        engine::SceneManager::UnloadSceneAsync(Menu::SceneNames::PizzaGameplay);
        fingers_.Step(2);
        container_.reset();
    }

    Controllers::PreparationStage& Stage() const {
        auto stage = Content::StageCatalog::Find(Configs::PizzaPreparationStages::PreparingStage, kind_);
        return dynamic_cast<Controllers::PreparationStage&>(*stage);
    }
    // The content's stage of that kind for the scene's pizza, as its class.
    template <class T>
    T& StageAs(Configs::PizzaPreparationStages kind) const {
        return dynamic_cast<T&>(*Content::StageCatalog::Find(kind, kind_));
    }
    Models::GameModel& Model() const { return *container_->Resolve<Models::GameModel>(); }
    HInt::ProxyPizzaHintService& HintFacade() const { return *container_->Resolve<HInt::ProxyPizzaHintService>(); }
    HInt::HintModel& HintState() const { return *HintFacade().Model(); }
    bool HintPlaying() const { return container_->Resolve<Hints::ISingleActionHintsService>()->IsPlaying(); }
    ::Views::HomeButton& Home() const { return *home_; }
    Views::SkipButton& Skip() const { return *skip_; }
    bool ButtonsInteractable() const { return home_->Button->interactable && skip_->Value->interactable; }

    Views::PreparingStage::PreparingStageIngredient& Ingredient(int index) const {
        return *Stage().IngredientViews().at(static_cast<std::size_t>(index));
    }
    Views::PreparingStage::PreparingStageShadow& OutlineOf(const std::string& id) const {
        for (const auto& outline : Stage().ShadowViews())
            if (outline->Id == id) return *outline;
        throw std::out_of_range("no outline " + id);
    }
    Views::PreparingStage::PreparingStageStirrer& Stirrer() const {
        return *Stage().StageView()->PreparingStageStirrerView;
    }
    Views::PreparingStage::PreparingStageBowl& Bowl() const { return *Stage().StageView()->BowlView; }
    engine::Vector3 HomeOf(int index) const {
        engine::Vector2 home = Ingredient(index).GetInitPosition();
        return {home.x, home.y, 0.0f};
    }

    // Runs frames until the stage waits for the child again (nothing moving or
    // pouring: the buttons are back); fails the test after `maxFrames`.
    bool RunUntilSettled(int maxFrames = 300) {
        return fingers_.driver().RunUntil([this] { return ButtonsInteractable(); }, maxFrames, "the stage settled");
    }
    // Drags ingredient `index` by finger 0 from where it lies onto its outline and
    // waits until it has been poured.
    void PourIngredient(int index) {
        engine::Vector3 from = Ingredient(index).transform()->position();
        engine::Vector3 to = OutlineOf(Ingredient(index).Id).transform()->position();
        fingers_.DragWorld(from, to, 12);
        RunUntilSettled();
    }
    void PourAll() {
        for (std::size_t i = 0; i < Stage().IngredientViews().size(); ++i) PourIngredient(static_cast<int>(i));
    }
    // Presses the stirrer with `finger` and moves it sideways 20 px a frame, to and
    // fro, until `done` holds (checked every frame) or `maxFrames` have run. The
    // finger stays down.
    bool StirUntil(const std::function<bool()>& done, int finger = 0, int maxFrames = 600) {
        engine::Vector2 start = engine::testing::TouchDriver::ToScreen(Stirrer().transform()->position());
        fingers_.Press(finger, start);
        fingers_.Step();
        float offset = 0.0f;
        float step = 20.0f;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            if (offset + step > 160.0f || offset + step < -160.0f) step = -step;
            offset += step;
            fingers_.Move(finger, {start.x + offset, start.y});
            fingers_.Step();
        }
        return done();
    }
    void TapSkip(int finger = 1) { fingers_.Tap({SkipButtonX, SkipButtonY}, 1, finger); }

    // The flavour panel of the ice cream, once it has come in; null for the other pizzas.
    Views::DoughStage::PizzaSelectionPanel* FlavourPanel() const {
        auto* stage = dynamic_cast<Controllers::PreparationStageWithSelection*>(&Stage());
        return stage ? stage->IngredientSelectionPanel().get() : nullptr;
    }
    // Where the stage asks for a flavour first, taps the button of `choice`
    // (0 circle: vanilla, 1 square: strawberry, 2 flower: chocolate) once the
    // panel has come in, and waits until the ingredients can be dragged.
    void ChooseFlavourWhenAsked(int choice = 0) {
        Views::DoughStage::PizzaSelectionPanel* panel = FlavourPanel();
        if (!panel) return;
        fingers_.driver().RunUntil([panel] { return panel->IsShown() && panel->_fade->alpha >= 1.0f; }, 120,
                                   "the flavour panel");
        fingers_.Step(40);  // the scale-in
        fingers_.Tap(engine::testing::TouchDriver::ToScreen(
            Content::DoughStage::PanelButtonPoints[static_cast<std::size_t>(choice)]));
        RunUntilSettled();
    }

    // Reports of stage completion (GameModel::StageCompleted) in this gameplay run.
    int reports = 0;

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

        auto* audio = engine::GameObject::Create("AudioService")->AddComponent<Sound::PizzaAudioService>();
        audio->SetAudioMixer(Content::PizzaAudio::Mixer());

        // Set up before it wakes: its container is built in Awake.
        engine::GameObject* scopeObject = engine::GameObject::Create("TestMenuScope");
        scopeObject->SetActive(false);
        scope_ = scopeObject->AddComponent<TestMenuScope>();
        scope_->audioConfig = &Content::PizzaAudio::Config();
        scope_->audio = audio;
        scope_->home = home_;
        scope_->skip = skip_;
        scope_->back = back_;
        scope_->menuModel = engine::GameObject::Create("MenuModel")->AddComponent<Menu::MenuModel>();
        scopeObject->SetActive(true);
    }

    engine::testing::TouchDriver& fingers_;
    Configs::PizzaKind kind_;
    Configs::PizzaGameConfig* config_ = nullptr;
    ::Views::HomeButton* home_ = nullptr;
    Views::SkipButton* skip_ = nullptr;
    ::Views::BackButton* back_ = nullptr;
    TestMenuScope* scope_ = nullptr;
    std::shared_ptr<engine::IObjectResolver> container_;
};

}  // namespace PizzaGame::Testing
