/*
 * Authors the assets that the gameplay scene needs and registers the scene.
 * RegisterGameplayContent makes the visual, tap zone and hints configs, remembers them in the
 * state, passes the visual config to each stage module and registers BuildScene last. When the
 * scene is built, BuildScene reads the same state to fill in the StartupLifetimeScope, so the
 * state has to be complete by then.
 */
#include "gameplay/GameplayContent.h"

#include <memory>

#include "ContentAssets.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/HInt/HintPauseSwitcher.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hints/HintExampleScenes.h"
#include "scenes/SceneParts.h"
#include "stages/PreparingStages.h"
#include "stages/cutting/CuttingStageContent.h"
#include "stages/face/FaceStageContent.h"
#include "stages/dough/DoughStageContent.h"
#include "stages/final/FinalStageContent.h"
#include "stages/icecream/IceCreamFinalContent.h"
#include "stages/icecream/IceCreamSauceContent.h"
#include "stages/icecream/WaffleStageContent.h"
#include "stages/sauce/SauceStageContent.h"
#include "tapzone/Runtime/TapZoneConfig.h"
#include "tapzone/Runtime/TapZoneEventProxyComponent.h"
#include "tapzone/Runtime/TapZoneParticlesView.h"
#include "tapzone/Runtime/TapZoneView.h"

namespace Content::Gameplay {
namespace {

using engine::GameObject;

// The two plain pointers borrow assets that Assets owns; the hints config is shared with Assets
// instead.
struct State {
    PizzaGame::Configs::VisualPizzaConfig* visualConfig = nullptr;
    TapZone::TapZoneConfig* tapZoneConfig = nullptr;
    std::shared_ptr<::Hints::Config::HintsConfig> hintsConfig;
};

State& TheState() {
    static State& state = engine::RuntimeReset::Keep<State>();
    return state;
}

// The canvas that watches every finger (it takes none) and one finger's emitter.
engine::Prefab TapZoneTemplate() {
    return engine::Prefab(
        "TapZone",
        [](GameObject& root) {
            auto* canvas = root.AddComponent<engine::Canvas>();
            canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
            auto* view = root.AddComponent<TapZone::TapZoneView>();
            GameObject::Create<engine::RectTransform>("TapReceiver", root.transform())
                ->AddComponent<TapZone::TapZoneEventProxyComponent>();
            // Called by hand once the receiver child exists, so that the view validates the
            // finished hierarchy.
            view->OnValidate();
        },
        engine::MakeTransform<engine::RectTransform>());
}

engine::Prefab FingerParticlesTemplate() {
    return engine::Prefab("FingerParticles", [](GameObject& root) {
        root.AddComponent<engine::ParticleSystem>();
        root.AddComponent<TapZone::TapZoneParticlesView>();
    });
}

// Makes the camera and the hint switcher before the scope, which needs pointers to both. The Scene
// argument is not used.
void BuildScene(engine::Scene) {
    State& state = TheState();
    engine::Camera* camera = SceneParts::CreateMainCamera("GameplayCamera", nullptr);
    auto* cameraHolder = camera->gameObject()->AddComponent<PizzaGame::Views::MainCameraHolder>();
    cameraHolder->_camera = camera;

    auto* hintPause = GameObject::Create("HintPauseSwitcher")->AddComponent<PizzaGame::HInt::HintPauseSwitcher>();

    GameObject* scopeObject = GameObject::Create("StartupLifetimeScope");
    auto* scope = scopeObject->AddComponent<PizzaGame::Controllers::StartupLifetimeScope>();
    // These fields are set after AddComponent has returned, so nothing that the scope does while
    // being added can count on them.
    scope->_tapZoneConfig = state.tapZoneConfig;
    scope->_hintPauseDisabler = hintPause;
    scope->_mainCameraView = cameraHolder;
    scope->_visualConfig = state.visualConfig;
    scope->_hintsConfig = state.hintsConfig;
}

}  // namespace

void RegisterGameplayContent() {
    // A second call in the same run stops here, before it makes duplicate assets.
    if (engine::SceneManager::IsRegistered(PizzaGame::Menu::SceneNames::PizzaGameplay)) return;
    State& state = TheState();

    auto& visualConfig = Assets::Make<PizzaGame::Configs::VisualPizzaConfig>("VisualPizzaConfig");
    // The general tuning values are in place before any stage module receives the config.
    visualConfig.DragSpeed = DragSpeed;
    visualConfig.RollMultiplier = RollMultiplier;
    visualConfig.DragSortingLayer = DragSortingLayer;
    visualConfig.DragScale = DragScale;
    state.visualConfig = &visualConfig;

    auto& tapZone = Assets::Make<TapZone::TapZoneConfig>("TapZoneConfig");
    // The config holds templates, not live objects; their builder functions make the parts on a
    // root they are given.
    tapZone.TapZoneView = TapZoneTemplate();
    tapZone.ParticlesView = FingerParticlesTemplate();
    state.tapZoneConfig = &tapZone;

    // The game's hand is the hint system's pointing hand, with the default timings.
    state.hintsConfig =
        Assets::Keep(std::make_shared<::Hints::Config::HintsConfig>(Content::Hints::HintHandTemplate()));

    // The stages of every pizza kind, each adding its bundles to the tuning asset.
    // Later stages register here, in play order.
    PreparingStages::Register(visualConfig);
    DoughStage::RegisterDoughStageContent(visualConfig);
    IceCream::RegisterWaffleStageContent(visualConfig);
    // Every module receives the same config object. Take care when reordering these calls:
    // StageCatalog keeps the last stage added for a pair of stage and pizza, so where two modules
    // fill the same pair, the later call wins.
    SauceStage::RegisterSauceStageContent(visualConfig);
    IceCream::RegisterIceCreamSauceContent(visualConfig);
    FinalStage::RegisterFinalStageContent(visualConfig);
    CuttingStage::RegisterCuttingStageContent(visualConfig);
    IceCream::RegisterIceCreamFinalContent(visualConfig);
    FaceStage::RegisterFaceStageContent(visualConfig);

    // Must stay last, because the check at the top takes a registered scene as the sign that
    // everything above is done.
    engine::SceneManager::RegisterScene(PizzaGame::Menu::SceneNames::PizzaGameplay, BuildScene);
}

// Returns the very object that the scene's scope points to, so a change made through this
// reference is seen there too.
PizzaGame::Configs::VisualPizzaConfig& VisualConfig() {
    if (!TheState().visualConfig)
        throw engine::InvalidOperationException("The gameplay content is not registered: call Content::RegisterAll");
    return *TheState().visualConfig;
}

}  // namespace Content::Gameplay
