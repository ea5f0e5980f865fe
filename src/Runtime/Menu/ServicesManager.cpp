/*
 * Brings up the menu scene behind the loading screen and ties the parental-zone overlay to it.
 * Initialize launches one coroutine chain: show the screen, load and wire the scene, hide the
 * screen. The wiring step fills the model and overlay references, which the two event handlers and
 * Dispose then use. Both references stay null until the scene has loaded, so that later code tests
 * them first.
 */
#include "Runtime/Menu/ServicesManager.h"

#include <functional>
#include <string>

#include "Runtime/Menu/SceneNames.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Exceptions.h"
#include "engine/device/Analytics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

namespace PizzaGame::Menu {
namespace {

// The model on the last root object of the scene that carries one.
engine::Ref<MenuModel> FindMenuModel(const engine::Scene& scene) {
    engine::Ref<MenuModel> found;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (MenuModel* model = root->GetComponent<MenuModel>()) found = model;
    return found;
}

}  // namespace

ServicesManager::ServicesManager(engine::Ref<engine::LifetimeScope> parentLifetimeScope,
                                 std::shared_ptr<ParentZoneTemplate> parentalZoneTemplate,
                                 std::shared_ptr<engine::IObjectResolver> resolver,
                                 std::shared_ptr<MenuLoadEventModel> servicesModel,
                                 engine::Ref<LoadingScreen> loadingScreenView)
    : _parentLifetimeScope(std::move(parentLifetimeScope)),
      _parentalZoneTemplate(std::move(parentalZoneTemplate)),
      _resolver(std::move(resolver)),
      _servicesModel(std::move(servicesModel)),
      _loadingScreenView(std::move(loadingScreenView)) {}

void ServicesManager::Initialize() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Application::targetFrameRate = TargetFrameRate;
    // Nobody awaits this task, so startup goes on while the menu loads; the token is what lets
    // Dispose stop it.
    LoadPizzaMenuAsync(Token()).Forget();
    engine::Analytics::TrackEvent(AppStartEvent);
}

engine::Task<> ServicesManager::LoadPizzaMenuAsync(engine::CancellationToken token) {
    co_await _loadingScreenView->ShowAsync(token);
    co_await LoadMenuSceneAsync(token);
    // Reached only when the scene step returns normally; an exception or a cancellation there
    // skips the hide.
    co_await _loadingScreenView->HideAsync(token);
}

engine::Task<> ServicesManager::LoadMenuSceneAsync(engine::CancellationToken token) {
    // Every scope built while this is open (the menu's) takes the services scope as its parent.
    engine::LifetimeScope::EnqueueGuard parentOverride = engine::LifetimeScope::EnqueueParent(_parentLifetimeScope);
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(SceneNames::PizzaMenu, engine::LoadSceneMode::Additive);
    // A named predicate: GCC 12 mishandles lambda temporaries inside a co_await expression.
    std::function<bool()> loaded = [operation] { return operation->isDone(); };
    // The token ends this wait only. The scene load itself was started without it, so cancelling
    // does not call the load back.
    co_await engine::WaitUntil(loaded, token);

    // The scene's root objects can be searched only once loading is done, hence the lookup after
    // the wait.
    engine::Scene menuScene = engine::SceneManager::GetSceneByName(SceneNames::PizzaMenu);
    engine::SceneManager::SetActiveScene(menuScene);
    // Stored before the check: if no model is found the field stays null, and Dispose then has
    // nothing to unwire.
    _pizzaMenuModel = FindMenuModel(menuScene);
    if (!_pizzaMenuModel)
        throw engine::InvalidOperationException(std::string("The scene \"") + SceneNames::PizzaMenu +
                                                "\" has no MenuModel on a root object");

    // Made in the active scene, so the overlay lives in the menu scene.
    _parentalZoneView = engine::Instantiate<ParentZoneView>(_parentalZoneTemplate->Value);
    // Both handlers are added before MenuLoaded is raised below, so the first raise already passes
    // through EnableParentalZone.
    _pizzaMenuModel->GameplayLoadingStarted.Add(this, &ServicesManager::DisableParentalZone);
    _pizzaMenuModel->MenuLoaded.Add(this, &ServicesManager::EnableParentalZone);

    _servicesModel->MenuLoadedFirstTime.Invoke();
    _pizzaMenuModel->MenuLoaded.Invoke();
    // Closed by hand on the normal path, after both events: a scope built inside their handlers
    // would still get the services scope as its parent. On an exception or a cancelled wait the
    // guard closes as the coroutine unwinds.
    parentOverride.Dispose();
}

void ServicesManager::DisableParentalZone() {
    // The overlay belongs to the menu scene and may not exist yet or any more when an event
    // arrives.
    if (_parentalZoneView) _parentalZoneView->SetActive(false);
}

void ServicesManager::EnableParentalZone() {
    if (_parentalZoneView) _parentalZoneView->SetActive(true);
}

void ServicesManager::Dispose() {
    // Cancelling comes first, so that a load still waiting cannot resume and add handlers after
    // they were removed.
    DisposableWithCts::Dispose();
    if (MenuModel* model = _pizzaMenuModel.get()) {
        model->GameplayLoadingStarted.Remove(this, &ServicesManager::DisableParentalZone);
        model->MenuLoaded.Remove(this, &ServicesManager::EnableParentalZone);
    }
}

}  // namespace PizzaGame::Menu
