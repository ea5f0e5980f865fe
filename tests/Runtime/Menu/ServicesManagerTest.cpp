/*
 * Follows the start of the game from the services scene to the menu. The boot shows the loading
 * screen, waits, loads the menu, looks for its MenuModel and makes the parents' overlay from a
 * template; after that the model's events switch the overlay off for a gameplay and on again for
 * the menu. Some tests run the authored scenes, others register small scenes to reach cases such
 * as two models or none. Frames are stepped by hand, so a test can also step in during the first
 * wait.
 */
#include "Runtime/Menu/ServicesManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Menu/MenuLoadEventModel.h"
#include "Runtime/Menu/ShellFixture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"

namespace PizzaGame::Testing {
namespace {

using Menu::SceneNames::PizzaMenu;

engine::Scene SceneNamed(const char* name) { return engine::SceneManager::GetSceneByName(name); }

TEST(ServicesManagerTest, TheServicesSceneStartsTheGameAndShowsTheMenuBehindTheLoadingScreen) {
    ShellFixture shell;
    // Set to another value first, so the 60 read below must come from the boot.
    engine::Application::targetFrameRate = -1;
    shell.Boot();

    // Initialize ran inside the scope's build: the overlay is already on.
    EXPECT_TRUE(shell.Loading().IsShown());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    // 15 steps are 0.25 s, so the menu load must not have finished.
    shell.driver.Step(15);  // the overlay's 0.3 s wait is still running
    EXPECT_FALSE(SceneNamed(PizzaMenu).isLoaded());

    shell.driver.RunUntil([&] { return shell.MenuIsUp(); }, 120, "the menu to show");
    // The analytics scope starts first, so "app_start" carries its super properties.
    EXPECT_EQ(shell.analytics->names, (std::vector<std::string>{"launch_first_time", "session_start", "app_start"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneNamed(PizzaMenu));
    EXPECT_EQ(shell.Menu()->Parent(), &shell.Services()) << "the menu scope is a child of the services scope";
    const auto& overlay = shell.Manager().ParentalZoneView();
    ASSERT_TRUE(overlay);
    // The services manager keeps the reference, but the overlay itself belongs to the menu scene.
    EXPECT_EQ(overlay->gameObject()->scene(), SceneNamed(PizzaMenu));
    EXPECT_TRUE(overlay->_root->activeInHierarchy());
    EXPECT_EQ(shell.Manager().PizzaMenuModel(), &shell.Model());
}

TEST(ServicesManagerTest, TheFirstLoadIsAnnouncedOnceAndTheOverlayHidesDuringEachGameplay) {
    ShellFixture shell;
    shell.Boot();
    std::vector<std::string> journal;
    // As the rating wiring does: it joins MenuLoaded from inside the first-load event.
    auto firstLoad = shell.Services().Container()->Resolve<Menu::MenuLoadEventModel>();
    // Joined between Boot and the first steps, because the event is raised during the load that
    // follows.
    firstLoad->MenuLoadedFirstTime.Add([&] {
        journal.push_back("first load");
        shell.Manager().PizzaMenuModel()->MenuLoaded.Add([&] { journal.push_back("menu loaded"); });
    });
    shell.driver.RunUntil([&] { return shell.MenuIsUp(); }, 120, "the menu to show");
    auto overlayShown = [&] { return shell.Manager().ParentalZoneView()->_root->activeSelf(); };

    // The second round shows that the overlay still follows the model's events after one full trip
    // to a gameplay and back.
    for (int round = 0; round < 2; ++round) {
        shell.PlayPizza(round);
        EXPECT_FALSE(overlayShown()) << "round " << round;
        shell.GoHome();
        EXPECT_TRUE(overlayShown()) << "round " << round;
    }
    // The first load gives "first load" and then "menu loaded", so MenuLoaded is raised after the
    // first-load event and reaches a listener added inside it. The two returns home add one "menu
    // loaded" each.
    EXPECT_EQ(journal, (std::vector<std::string>{"first load", "menu loaded", "menu loaded", "menu loaded"}));
}

// The shell's scenes, authored by the test: a services scene whose overlay
// template is saved with its root inactive, and a menu with two MenuModel roots.
struct CustomShell : ShellFixture {
    // The scene is registered under the name the boot asks for, so this has to happen before Boot.
    // The builder runs when the scene is loaded, not here.
    CustomShell() {
        engine::SceneManager::RegisterScene(Content::ServicesSceneName, [](engine::Scene) {
            auto* loading = engine::GameObject::Create("LoadingScreen")->AddComponent<Menu::LoadingScreen>();
            loading->_root = engine::GameObject::Create("Overlay", loading->transform());
            auto* scope = engine::GameObject::Create("ServicesScope")->AddComponent<Menu::ServicesScope>();
            scope->_loadingScreenView = loading;
            scope->_parentalZoneView = engine::Prefab("ParentalZone", [](engine::GameObject& root) {
                auto* view = root.AddComponent<Menu::ParentZoneView>();
                view->_root = engine::GameObject::Create("Root", root.transform());
                view->_root->SetActive(false);
            });
        });
    }
    // Call before Boot. The models list is filled while the scene loads and is empty until then;
    // the builder keeps a pointer to this shell, so the shell must outlive the load.
    void MenuScene(int menuModelRoots) {
        engine::SceneManager::RegisterScene(PizzaMenu, [this, menuModelRoots](engine::Scene) {
            for (int i = 0; i < menuModelRoots; ++i)
                models.emplace_back(engine::GameObject::Create("Model")->AddComponent<Menu::MenuModel>());
            // A root without a MenuModel, which the search has to pass over; with a count of 0 it
            // is the one root this builder makes.
            engine::GameObject::Create("Decor");
        });
    }
    std::vector<engine::Ref<Menu::MenuModel>> models;
};

TEST(ServicesManagerTest, TheLaterOfTwoMenuModelsIsUsedAndShowsAnOverlaySavedInactive) {
    CustomShell shell;
    shell.MenuScene(2);
    shell.Boot();
    // This menu has no scope of its own, so the end of the load is read from the loading screen.
    shell.driver.RunUntil([&] { return !shell.Loading().IsShown(); }, 120, "the menu load to end");

    ASSERT_EQ(shell.models.size(), 2u);
    EXPECT_EQ(shell.Manager().PizzaMenuModel(), shell.models[1]);
    EXPECT_TRUE(shell.Manager().ParentalZoneView()->_root->activeSelf());
    // The template was saved with its root off, so the overlay seen above was switched on by the
    // load. The events now take it off and on again.
    shell.models[1]->InvokeGameplayLoadingStarted();
    EXPECT_FALSE(shell.Manager().ParentalZoneView()->_root->activeSelf());
    shell.models[0]->InvokeGameplayLoadingStarted();  // not listened to
    shell.models[1]->MenuLoaded.Invoke();
    EXPECT_TRUE(shell.Manager().ParentalZoneView()->_root->activeSelf());
}

TEST(ServicesManagerTest, AMenuWithoutMenuModelFailsTheLoadWithAClearErrorAndKeepsTheLoadingScreen) {
    CustomShell shell;
    shell.MenuScene(0);
    // Announced before the boot, as the error is logged while the load runs.
    shell.driver.logs().ExpectErrors();
    shell.Boot();
    shell.driver.RunFor(1.0f);

    EXPECT_TRUE(shell.driver.logs().Contains("has no MenuModel on a root object"));
    EXPECT_TRUE(shell.Loading().IsShown());
    // The manager holds no overlay and none is left in a scene, so a failed search for the model
    // ends the load before a copy is made.
    EXPECT_FALSE(shell.Manager().ParentalZoneView());
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Menu::ParentZoneView>(true).empty());
}

TEST(ServicesManagerTest, DisposingTheManagerDuringTheFirstWaitLoadsNoMenuAndMakesNoOverlay) {
    ShellFixture shell;
    shell.Boot();
    // 5 steps are about 0.08 s, well inside the 0.3 s wait that comes before the menu load.
    shell.driver.Step(5);
    engine::Object::Destroy(shell.Services().gameObject());  // disposes the services scope
    // One second is well past the wait, so a load that had survived the disposal would have
    // produced a menu or an overlay by now.
    shell.driver.RunFor(1.0f);

    EXPECT_FALSE(SceneNamed(PizzaMenu).isLoaded());
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Menu::ParentZoneView>(true).empty());
    EXPECT_TRUE(shell.Loading().IsShown()) << "the cancelled load leaves the overlay as it was";
}

}  // namespace
}  // namespace PizzaGame::Testing
