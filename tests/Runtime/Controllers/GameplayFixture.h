/*
 * Builds a menu scene and a gameplay scene from code, so that stage flow can be played without
 * real content. The constructor registers both scene builders and loads the menu; a test then adds
 * stages, loads the gameplay scene and steps the frame driver to start it. The fixture owns the
 * assets, and the scopes and configs mostly hold bare pointers into it. Each stage added through
 * the fixture writes to one shared journal, which shows the order of injection, initialisation,
 * exit and disposal across stages.
 */
#pragma once
// A small world for the gameplay scope: a menu scene whose scope registers what
// the real menu registers (audio config and service, menu model, the three
// buttons), fixture assets (visual config with one bundle per stage kind used,
// tap-zone and hint templates, a pizza config) and a gameplay scene holding the
// camera holder, the hint pause switcher and StartupLifetimeScope. The gameplay
// scene is loaded the way the menu loads it: the menu scope queued as parent and
// the chosen pizza config queued as an extra registration.
//
// FixtureStage is a stage asset that writes what happens to it into a journal
// and finishes when the test says so (or at once, inside its initialisation).
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "Runtime/Configs/PizzaGameConfig.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Controllers/BaseStage.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/HInt/HintPauseSwitcher.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Utils/GameplayTestScene.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/audio/AudioLog.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/LifetimeScope.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hints/Runtime/Views/HintView.h"
#include "tapzone/Runtime/TapZoneConfig.h"
#include "tapzone/Runtime/TapZoneEventProxyComponent.h"
#include "tapzone/Runtime/TapZoneParticlesView.h"
#include "tapzone/Runtime/TapZoneView.h"

namespace PizzaGame::Testing {

using Configs::PizzaKind;
using Configs::PizzaPreparationStages;

class FixtureBundle : public Configs::BasePizzaVisualBundle {};

class FixtureStage : public Controllers::BaseStage {
public:
    // Together with the pizza's type this picks the visual bundle, so it must be a stage for which
    // a bundle was added.
    PizzaPreparationStages Kind = PizzaPreparationStages::PreparingStage;
    std::vector<std::string>* journal = nullptr;
    float exitSeconds = 0.0f;         // length of the exit animation
    bool reportDuringInit = false;    // finishes inside its own initialisation
    bool disposeResolver = true;      // releases the resolver it was injected with

    // What the last run gave it.
    std::shared_ptr<Models::GameModel> model() const { return _gameModel; }

    // The base class is injected first, then this class looks up what it needs itself. The pizza
    // config found here is the one LoadGameplay queued, which ties the stage to the pizza chosen
    // for that load.
    void Inject(engine::IObjectResolver& resolver) override {
        BaseStage::Inject(resolver);
        _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
        _gameplayConfig = resolver.Resolve<Configs::PizzaGameConfig>();
        // Resolving the resolver gives a shared pointer that can be kept until CustomDispose; the
        // parameter is only a reference.
        _resolver = resolver.Resolve<engine::IObjectResolver>();
        Write("inject");
    }
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override {
        return _visualConfig->GetVisualBundle(_gameplayConfig->PizzaType, Kind);
    }
    // Nothing is awaited here, so the whole body runs in one go. The flag is set first because
    // CustomDispose uses it to tell a stage that was reached from one that was not.
    engine::Task<> OnInitializationAsync(engine::CancellationToken) override {
        _isInitialized = true;
        _cts = std::make_shared<engine::CancellationTokenSource>();
        // The kind to report comes from the bundle, not from the pizza config, so the lookup must
        // find a bundle.
        _reportKind = GetVisualBundle()->PizzaType;
        Write("init");
        // Finishing comes last: whatever the report sets off finds the cancellation source and
        // report kind in place, and "init" is already in the journal.
        if (reportDuringInit) Finish();
        co_return;
    }
    // With exitSeconds at 0 both entries are written without a wait. With 0.5, "exit" is written
    // at once and "exited" half a second later, so a test can look at the state in between.
    engine::Task<> OnCompleteAsync(engine::CancellationToken token) override {
        Write("exit");
        if (exitSeconds > 0.0f) co_await engine::Delay(exitSeconds, token);
        Write("exited");
    }
    // Stages that were never initialised are disposed too. They have no cancellation source, so
    // they must return before the lines below that use it; their journal entry says so.
    void CustomDispose() override {
        if (!_isInitialized) {
            Write("dispose (not reached)");
            return;
        }
        // Written before the resolver is disposed, so this entry precedes any that the disposal
        // causes.
        Write("dispose");
        if (disposeResolver && _resolver) _resolver->Dispose();
        _cts->Cancel();
        _cts.reset();
    }

    // The child has done the stage's task.
    void Finish() { _gameModel->InvokeStageCompleted(_reportKind); }

private:
    // Entries read as the event, a space and the stage's name: a stage named "A" gives "inject A",
    // then "init A". Without a journal nothing is written.
    void Write(const std::string& what) {
        if (journal) journal->push_back(what + " " + name);
    }

    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    engine::Ref<Configs::PizzaGameConfig> _gameplayConfig;
    std::shared_ptr<engine::IObjectResolver> _resolver;
    std::shared_ptr<engine::CancellationTokenSource> _cts;
    // Holds Classic until initialisation replaces it with the bundle's kind.
    PizzaKind _reportKind = PizzaKind::Classic;
};

// The menu scene's scope, as far as the gameplay scope needs it.
class MenuFixtureScope : public engine::LifetimeScope {
public:
    // None of these are owned. BuildMenu fills them in after adding the component, and they must
    // be set by the time Configure runs.
    Sound::PizzaAudioConfig* audioConfig = nullptr;
    Sound::PizzaAudioService* audioService = nullptr;
    Menu::MenuModel* menuModel = nullptr;
    ::Views::HomeButton* home = nullptr;
    Views::SkipButton* skip = nullptr;
    ::Views::BackButton* back = nullptr;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(audioConfig);
        // Registered under its interfaces and its own type, so it can be resolved either way.
        builder.RegisterComponent(audioService).AsImplementedInterfaces().AsSelf();
        builder.RegisterInstance(menuModel);
        builder.RegisterInstance(home);
        builder.RegisterInstance(skip);
        builder.RegisterInstance(back);
    }
};

class GameplayFixture {
public:
    static constexpr const char* GameplayScene = "PizzaGameplay";

    engine::testing::FrameDriver driver;
    // Declared before the stage assets, so it is destroyed after them and their pointers to it
    // stay valid for as long as they live.
    std::vector<std::string> journal;

    // Long-lived assets: they outlive every gameplay scene.
    std::unique_ptr<Sound::PizzaAudioConfig> audio = MakeAudioConfig();
    std::unique_ptr<Configs::VisualPizzaConfig> visual = MakeVisualConfig();
    // Owns the bundles that the visual config refers to by pointer.
    std::vector<std::unique_ptr<Configs::BasePizzaVisualBundle>> bundles;
    // Each stage sits in its own allocation, so pointers returned by AddStage stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<FixtureStage>> stageAssets;
    std::unique_ptr<Configs::PizzaGameConfig> pizza = std::make_unique<Configs::PizzaGameConfig>();
    std::unique_ptr<TapZone::TapZoneConfig> tapZone = MakeTapZoneConfig();
    std::shared_ptr<Hints::Config::HintsConfig> hints =
        std::make_shared<Hints::Config::HintsConfig>(engine::Prefab("Hint", [](engine::GameObject& root) {
            root.AddComponent<Hints::Views::HintView>();
        }));

    // Set when the menu scene is built; LoadGameplay needs it as the parent scope.
    MenuFixtureScope* menu = nullptr;
    // Set while the gameplay scene is built and null before that and after UnloadGameplay.
    Controllers::StartupLifetimeScope* scope = nullptr;

    explicit GameplayFixture(PizzaKind kind = PizzaKind::Classic) {
        pizza->name = "Pizza";
        pizza->PizzaType = kind;
        // Two kinds times three stages gives six bundles. A fixture made for another pizza kind
        // gets none from this loop.
        for (PizzaKind bundleKind : {PizzaKind::Classic, PizzaKind::Robot})
            for (PizzaPreparationStages stage : {PizzaPreparationStages::PreparingStage,
                                                 PizzaPreparationStages::BasePreparationStage,
                                                 PizzaPreparationStages::FinalStage})
                AddBundle(bundleKind, stage);
        // Both builders capture this fixture, so it must stay where it is while the scenes can be
        // loaded.
        engine::SceneManager::RegisterScene("PizzaMenu", [this](engine::Scene) { BuildMenu(); });
        engine::SceneManager::RegisterScene(GameplayScene, [this](engine::Scene) { BuildGameplay(); });
        engine::SceneManager::LoadScene("PizzaMenu", engine::LoadSceneMode::Additive);
    }

    // A stage asset of the pizza, in play order.
    FixtureStage* AddStage(const std::string& stageName,
                           PizzaPreparationStages kind = PizzaPreparationStages::PreparingStage) {
        auto stage = std::make_unique<FixtureStage>();
        stage->name = stageName;
        stage->Kind = kind;
        stage->journal = &journal;
        // The plain pointer is taken before the move below, which leaves the local one empty.
        FixtureStage* raw = stage.get();
        pizza->Stages.emplace_back(raw);
        stageAssets.push_back(std::move(stage));
        return raw;
    }

    // Loads the gameplay scene as the menu does; its scope builds at once and
    // starts (the first stage begins) in the next frame.
    void LoadGameplay() {
        // Both handles live until the end of the function, so the parent and the extra
        // registration are still queued while LoadScene builds the new scope.
        auto parent = engine::LifetimeScope::EnqueueParent(menu);
        auto chosen = engine::LifetimeScope::Enqueue(
            [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(pizza.get()); });
        engine::SceneManager::LoadScene(GameplayScene, engine::LoadSceneMode::Additive);
    }
    void UnloadGameplay() {
        (void)engine::SceneManager::UnloadSceneAsync(GameplayScene);
        // The unload is asynchronous and its result is not awaited; one frame is stepped for it
        // before the scope pointer is dropped.
        driver.Step();
        scope = nullptr;
    }

    // Needs a loaded gameplay scene, since it goes through the scope pointer.
    engine::IObjectResolver& Container() { return *scope->Container(); }
    template <class T>
    auto Resolve() {
        return Container().Resolve<T>();
    }

private:
    static std::unique_ptr<Sound::PizzaAudioConfig> MakeAudioConfig() {
        auto config = std::make_unique<Sound::PizzaAudioConfig>();
        config->name = "PizzaAudioConfig";
        // The two praise clips have different names, so a test can tell which one was played.
        config->OnStageCompletePraise = ClipHolder("praise");
        config->OnStageCompletePraiseRobot = ClipHolder("robot praise");
        config->StageSuccess = ClipHolder("success");
        return config;
    }
    static std::unique_ptr<TapZone::TapZoneConfig> MakeTapZoneConfig() {
        auto config = std::make_unique<TapZone::TapZoneConfig>();
        config->TapZoneView = engine::Prefab(
            "TapZone",
            [](engine::GameObject& root) {
                root.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceCamera;
                auto* view = root.AddComponent<TapZone::TapZoneView>();
                root.AddComponent<TapZone::TapZoneEventProxyComponent>();
                // Called by hand, once the canvas, view and event proxy are all on the root.
                view->OnValidate();
            },
            engine::MakeTransform<engine::RectTransform>());
        config->ParticlesView = engine::Prefab("FingerParticles", [](engine::GameObject& root) {
            root.AddComponent<engine::ParticleSystem>();
            root.AddComponent<TapZone::TapZoneParticlesView>();
        });
        return config;
    }
    void AddBundle(PizzaKind kind, PizzaPreparationStages stage) {
        auto bundle = std::make_unique<FixtureBundle>();
        bundle->PizzaType = kind;
        bundle->Stage = stage;
        // The config gets its pointer first, as the next line moves ownership into the vector.
        visual->VisualBundles.emplace_back(bundle.get());
        bundles.push_back(std::move(bundle));
    }
    // Hands back the view and, through the reference, its object. BuildMenu reuses one variable
    // for that object, so each button must be wired up before the next is made.
    template <class T>
    static T* Button(const char* objectName, engine::GameObject*& object) {
        object = engine::GameObject::Create(objectName);
        object->AddComponent<engine::Button>();
        return object->AddComponent<T>();
    }
    void BuildMenu() {
        auto mixer = std::make_shared<engine::AudioMixer>("Main");
        for (const char* group : {"Voiceover", "Sfx", "Music"}) mixer->AddGroup(group);
        auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<Sound::PizzaAudioService>();
        sounds->SetAudioMixer(mixer);
        auto* model = engine::GameObject::Create("MenuModel")->AddComponent<Menu::MenuModel>();
        engine::GameObject* object = nullptr;
        auto* home = Button<::Views::HomeButton>("Home", object);
        home->Button = object->GetComponent<engine::Button>();
        home->_root = object;
        auto* skip = Button<Views::SkipButton>("Skip", object);
        skip->Value = object->GetComponent<engine::Button>();
        auto* back = Button<::Views::BackButton>("Back", object);
        back->Button = object->GetComponent<engine::Button>();
        back->_root = object;
        // The scope comes last, when everything it is to register already exists.
        menu = engine::GameObject::Create("MenuLifetimeScope")->AddComponent<MenuFixtureScope>();
        menu->audioConfig = audio.get();
        menu->audioService = sounds;
        menu->menuModel = model;
        menu->home = home;
        menu->skip = skip;
        menu->back = back;
    }
    void BuildGameplay() {
        Views::MainCameraHolder* camera = MakeMainCamera();
        auto* switcher = engine::GameObject::Create("HintPauseSwitcher")->AddComponent<HInt::HintPauseSwitcher>();
        // As in the menu, the fields are set after the component is added, so the scope must not
        // build its container before this function ends.
        scope = engine::GameObject::Create("StartupLifetimeScope")->AddComponent<Controllers::StartupLifetimeScope>();
        scope->_tapZoneConfig = tapZone.get();
        scope->_hintPauseDisabler = switcher;
        scope->_mainCameraView = camera;
        scope->_visualConfig = visual.get();
        scope->_hintsConfig = hints;
    }
};

}  // namespace PizzaGame::Testing
