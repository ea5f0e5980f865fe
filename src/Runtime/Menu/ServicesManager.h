#pragma once
// Starts the application: the entry point of the services scope. Initialize keeps
// the screen awake, asks for 60 frames per second, starts loading the menu and
// tracks "app_start".
//
// The menu load (LoadPizzaMenuAsync) shows the loading screen, loads "PizzaMenu"
// on top of the services scene with the services scope as the parent of the
// menu's scope, makes it the active scene, finds its MenuModel (on a root object;
// the last such root wins), creates the parental-zone overlay in it, wires the
// overlay to the menu's scene-flow events (hidden on GameplayLoadingStarted,
// shown on MenuLoaded), raises MenuLoadEventModel::MenuLoadedFirstTime and then
// MenuModel::MenuLoaded, and hides the loading screen. It runs synchronously up
// to the loading screen's first wait, so the overlay is on when Initialize
// tracks "app_start".
//
// The parent override is closed on every way out of the load. A menu scene
// without a MenuModel on a root object is a content error: the load fails with
// InvalidOperationException (reported as an unobserved fault) and the loading
// screen stays on.
#include <memory>

#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Menu/MenuLoadEventModel.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Menu/ParentZoneView.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Ref.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace PizzaGame::Menu {

class ServicesManager : public OstrelCore::Utils::Threading::DisposableWithCts, public engine::IInitializable {
public:
    static constexpr const char* AppStartEvent = "app_start";
    static constexpr int TargetFrameRate = 60;

    using Dependencies =
        engine::TypeList<engine::Ref<engine::LifetimeScope>, std::shared_ptr<ParentZoneTemplate>,
                         std::shared_ptr<engine::IObjectResolver>, std::shared_ptr<MenuLoadEventModel>,
                         engine::Ref<LoadingScreen>>;

    ServicesManager(engine::Ref<engine::LifetimeScope> parentLifetimeScope,
                    std::shared_ptr<ParentZoneTemplate> parentalZoneTemplate,
                    std::shared_ptr<engine::IObjectResolver> resolver,
                    std::shared_ptr<MenuLoadEventModel> servicesModel, engine::Ref<LoadingScreen> loadingScreenView);

    // Cancels a menu load still under way, then unwires the overlay from the menu
    // model when the model was found (and still exists).
    void Dispose() override;
    void Initialize() override;

    // Loads the menu and wires the overlay (see the top of this file).
    engine::Task<> LoadPizzaMenuAsync(engine::CancellationToken token);
    // Hide and show the created overlay; nothing when there is none (any more).
    void DisableParentalZone();
    void EnableParentalZone();

    // Queries: what the menu load found and made; null until then.
    const engine::Ref<ParentZoneView>& ParentalZoneView() const { return _parentalZoneView; }
    const engine::Ref<MenuModel>& PizzaMenuModel() const { return _pizzaMenuModel; }

private:
    // Steps 2 to 9 of the load: from opening the parent override to closing it.
    engine::Task<> LoadMenuSceneAsync(engine::CancellationToken token);

    engine::Ref<ParentZoneView> _parentalZoneView;
    engine::Ref<MenuModel> _pizzaMenuModel;
    engine::Ref<engine::LifetimeScope> _parentLifetimeScope;
    std::shared_ptr<ParentZoneTemplate> _parentalZoneTemplate;
    std::shared_ptr<engine::IObjectResolver> _resolver;
    std::shared_ptr<MenuLoadEventModel> _servicesModel;
    engine::Ref<LoadingScreen> _loadingScreenView;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::ServicesManager, "PizzaGame.Menu", "ServicesManager");
