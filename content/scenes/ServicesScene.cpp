/*
 * Registers the services scene and builds its objects when the scene is loaded. Build creates the
 * loading screen and the popups before ServicesScope, because the scope is given pointers to both.
 * The parental zone is handed over as a template, not as an object in the scene.
 */
#include "scenes/ServicesScene.h"

#include "Content.h"
#include "ContentAssets.h"
#include "Runtime/Analytics/AnalyticsLifetimeScope.h"
#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Menu/ParentZoneView.h"
#include "Runtime/Menu/ServicesScope.h"
#include "engine/scene/SceneManager.h"
#include "scenes/ParentsArea.h"
#include "scenes/RatePopups.h"
#include "scenes/SceneParts.h"

namespace Content::ServicesScene {
namespace {

// In front of every other canvas of the game.
constexpr int LoadingScreenOrder = 1000;
// Over the menu, under the navigation buttons.
constexpr int ParentalZoneOrder = 50;

void Build(engine::Scene) {
    // First, so that its super properties are registered before "app_start".
    engine::GameObject* analyticsObject = engine::GameObject::Create("AnalyticsLifetimeScope");
    analyticsObject->AddComponent<PizzaGame::Analytics::AnalyticsLifetimeScope>()->_analyticsConfig =
        &Assets::Make<PizzaGame::Analytics::AnalyticsConfig>("AnalyticsConfig");

    engine::GameObject* loading = SceneParts::CreateOverlayCanvas("LoadingScreen", LoadingScreenOrder);
    auto* loadingScreen = loading->AddComponent<PizzaGame::Menu::LoadingScreen>();
    engine::GameObject* overlay = SceneParts::CreateStretched("Overlay", loading->transform());
    auto* cover = overlay->AddComponent<engine::Image>();
    cover->color = {0.12f, 0.10f, 0.18f};  // catches every pointer while it shows
    // Only the child is switched off; the canvas with the LoadingScreen component stays active and
    // can switch the child on again.
    overlay->SetActive(false);
    loadingScreen->_root = overlay;

    PizzaGame::Rate::PizzaReviewRateUsBonusPopupView* congratulations = RatePopups::Build();

    engine::GameObject* scopeObject = engine::GameObject::Create("ServicesScope");
    auto* scope = scopeObject->AddComponent<PizzaGame::Menu::ServicesScope>();
    scope->_congratulationsPopup = congratulations;
    scope->_loadingScreenView = loadingScreen;
    scope->_parentalZoneView = MakeParentalZoneTemplate();
}

}  // namespace

engine::Prefab MakeParentalZoneTemplate() {
    // The function fills the root of an instance. That root is made with a RectTransform, which
    // MakeOverlayCanvas needs.
    return engine::Prefab(
        "ParentalZone",
        [](engine::GameObject& root) {
            SceneParts::MakeOverlayCanvas(root, ParentalZoneOrder);
            auto* view = root.AddComponent<PizzaGame::Menu::ParentZoneView>();
            engine::GameObject* zone = SceneParts::CreateStretched("Root", root.transform());
            ParentsArea::Build(*zone);
            // The view sits on the canvas and hides this child, so it stays active itself while
            // the area is hidden.
            view->_root = zone;
        },
        engine::MakeTransform<engine::RectTransform>());
}

void Register() { engine::SceneManager::RegisterScene(Content::ServicesSceneName, Build); }

}  // namespace Content::ServicesScene
