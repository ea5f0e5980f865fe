/*
 * Drives the booted menu through taps and model events and checks what each scene switch leaves
 * behind: the loaded and active scenes, the visible buttons and the music. SetUp brings the menu
 * up first, and the shell fixture owns the driver, scopes and views that the helpers read. A
 * switch spans several frames, so the tests step until it has ended before they look at the
 * result. The audio log adds up over a test unless it is cleared, which matters for play counts.
 */
#include "Runtime/Menu/MenuController.h"

#include <gtest/gtest.h>

#include <string>

#include "Runtime/Menu/ShellFixture.h"
#include "Runtime/Models/GameModel.h"
#include "engine/audio/AudioLog.h"

namespace PizzaGame::Testing {
namespace {

using Menu::SceneNames::PizzaGameplay;
using Menu::SceneNames::PizzaMenu;

engine::Scene SceneNamed(const char* name) { return engine::SceneManager::GetSceneByName(name); }

// Counts starts of a clip in the log, where IsPlaying tells just the present state. A theme that
// is stopped and started again counts 2, one that simply goes on counts 1.
int PlaysOf(const std::string& clip) {
    int plays = 0;
    for (const engine::AudioEvent& event : engine::AudioLog::Events())
        if (event.kind == engine::AudioEventKind::Play && event.clip == clip) ++plays;
    return plays;
}

struct MenuControllerTest : ::testing::Test {
    ShellFixture shell;
    void SetUp() override { shell.BootToMenu(); }

    bool HomeShown() { return shell.Home()._root->activeSelf(); }
    bool SkipShown() { return shell.Skip().gameObject()->activeSelf(); }
    bool BackShown() { return shell.Back()._root->activeSelf(); }
    bool MenuShown() { return shell.View()._root->activeSelf(); }
    // Resolves from the current gameplay scope, so call it while a gameplay is up: Gameplay() is
    // null once the player is back in the menu.
    engine::Ref<Configs::PizzaGameConfig> ChosenPizza() {
        return shell.Gameplay()->Container()->Resolve<Configs::PizzaGameConfig>();
    }
    // As the end panel's buttons do.
    void PressNext() {
        // The stop has to come before the event; after it, it could silence the theme of the next
        // gameplay as well.
        shell.Audio().StopAllSound();
        shell.Model().InvokeLoadNextMiniGame();
    }
    // Needs both conditions: the old gameplay may still be up when the wait begins, and the new
    // load may be counted before its gameplay is ready. The number counts loads since the boot, so
    // the first switch after one PlayPizza is number 2.
    void RunUntilGameplayNumber(int loads) {
        shell.driver.RunUntil([&] { return shell.GameplayLoads() == loads && shell.GameplayIsUp(); }, 300,
                              "the gameplay to load again");
    }
};

TEST_F(MenuControllerTest, TheMenuShowsOneIconPerPizzaInMenuOrderWithItsMusic) {
    auto& controller = shell.Controller();
    const auto& icons = controller.IconViews();
    ASSERT_EQ(icons.size(), 9u);
    const auto& content = shell.View()._content->children();
    ASSERT_EQ(content.size(), 9u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(content[i], icons[i]->transform()) << "icon " << i;
        // A copy is named after its template plus "(Clone)", so the name proves that icon i was
        // made from the template of pizza i.
        EXPECT_EQ(icons[i]->gameObject()->name, shell.Pizza(static_cast<int>(i))->MenuIcon.name() + "(Clone)");
    }
    EXPECT_TRUE(controller.CanClick());
    // -1 means that no icon has been chosen yet.
    EXPECT_EQ(controller.CurrentIconIndex(), -1);
    EXPECT_FALSE(HomeShown());
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(BackShown());
    EXPECT_TRUE(shell.IsPlaying("MusicMenuTheme"));
}

TEST_F(MenuControllerTest, AnIconTapLoadsTheGameplayAsAChildOfTheMenuWithThatPizza) {
    shell.PlayPizza(2);

    auto* gameplay = shell.Gameplay();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->Parent(), shell.Menu());
    EXPECT_EQ(ChosenPizza(), shell.Pizza(2));
    // The gameplay must get the very model and audio service the shell uses. With a second model
    // its events would not reach the menu's listeners, and a second service would not know the
    // sounds already playing.
    EXPECT_EQ(gameplay->Container()->Resolve<Menu::MenuModel>(), &shell.Model());
    EXPECT_EQ(gameplay->Container()->Resolve<Sound::PizzaAudioService>(), &shell.Audio());
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneNamed(PizzaGameplay));
    EXPECT_EQ(shell.Controller().CurrentIconIndex(), 2);
    EXPECT_FALSE(shell.Controller().CanClick());
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(SkipShown());
    EXPECT_FALSE(BackShown());
    EXPECT_EQ(PlaysOf("ButtonClick"), 1);
    EXPECT_TRUE(shell.IsPlaying("Theme_Candy"));
    EXPECT_FALSE(shell.IsPlaying("MusicMenuTheme"));
    EXPECT_TRUE(shell.driver.logs().Contains("End Game")) << "the emptied stage list ends at once";
}

TEST_F(MenuControllerTest, TwoQuickTapsOnTwoIconsLoadOnlyTheFirstPizza) {
    shell.TapIcon(0);
    // No frame is stepped between the taps, so the second arrives while the first load is just
    // starting. The two seconds that follow give a wrongly started second load time to show in the
    // counts.
    shell.TapIcon(1);
    shell.driver.RunFor(2.0f);

    EXPECT_EQ(shell.GameplayLoads(), 1);
    EXPECT_EQ(ChosenPizza(), shell.Pizza(0));
    EXPECT_EQ(shell.Controller().CurrentIconIndex(), 0);
    EXPECT_EQ(PlaysOf("ButtonClick"), 1);
}

TEST_F(MenuControllerTest, HomeUnloadsTheGameplayAndTheMenuComesBackWithItsMusic) {
    int menuLoaded = 0;
    // Added after the boot, so the first arrival of the menu is not counted and the 1 below stands
    // for the return home.
    shell.Model().MenuLoaded.Add([&] { ++menuLoaded; });
    shell.PlayPizza(0);
    shell.GoHome();

    EXPECT_FALSE(SceneNamed(PizzaGameplay).isLoaded());
    EXPECT_EQ(shell.Gameplay(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), SceneNamed(PizzaMenu));
    EXPECT_EQ(menuLoaded, 1);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(HomeShown());
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(BackShown());
    EXPECT_TRUE(shell.Controller().CanClick());
    EXPECT_TRUE(shell.IsPlaying("MusicMenuTheme"));
    EXPECT_FALSE(shell.IsPlaying("Theme_Classic"));

    shell.PlayPizza(1);  // the icons answer again, with a fresh gameplay scope
    EXPECT_EQ(ChosenPizza(), shell.Pizza(1));
    EXPECT_EQ(shell.gameplayScopes.size(), 2u);
}

// Stands in for a stage that decides whether the player may leave. The home button takes the
// object and the method as a pair and needs the same pair to remove the condition.
struct Gate {
    bool open = false;
    bool IsOpen() { return open; }
};

TEST_F(MenuControllerTest, HomeDoesNothingWhileAStageForbidsLeaving) {
    shell.PlayPizza(0);
    Gate gate;
    shell.Home().AddCondition(&gate, &Gate::IsOpen);
    // PlayPizza has already logged a ButtonClick; clearing it makes the count of 0 below speak for
    // the home tap.
    engine::AudioLog::Clear();
    shell.TapHome();
    shell.driver.RunFor(1.0f);

    EXPECT_TRUE(SceneNamed(PizzaGameplay).isLoaded());
    EXPECT_EQ(PlaysOf("ButtonClick"), 0);
    EXPECT_TRUE(shell.IsPlaying("Theme_Classic"));

    gate.open = true;
    shell.GoHome();
    EXPECT_FALSE(SceneNamed(PizzaGameplay).isLoaded());
    // The condition refers to a gate on this test's stack, while the fixture lives on until after
    // the test body, so it is removed before the gate goes out of scope.
    shell.Home().RemoveCondition(&gate, &Gate::IsOpen);
}

TEST_F(MenuControllerTest, NextOnTheLastPizzaLoadsTheFirstAndTheMenuThenShowsItsIcon) {
    // Index 8 is the last of the nine pizzas, so the step to the next one wraps round to 0 instead
    // of reaching 9.
    shell.PlayPizza(8);
    EXPECT_TRUE(shell.IsPlaying("Theme_Animals"));
    PressNext();
    RunUntilGameplayNumber(2);

    EXPECT_EQ(ChosenPizza(), shell.Pizza(0));
    EXPECT_EQ(shell.Controller().CurrentIconIndex(), 0);
    EXPECT_TRUE(shell.IsPlaying("Theme_Classic"));
    EXPECT_FALSE(shell.IsPlaying("Theme_Animals"));
    EXPECT_TRUE(HomeShown()) << "next leaves the buttons as they are";

    shell.GoHome();
    // The list may still be scrolling when the menu is back, so the page is read after it has come
    // to rest.
    shell.driver.RunUntil([&] { return !shell.View().Scroll()->isMoving(); }, 300, "the list to land");
    EXPECT_EQ(shell.View().Scroll()->CurrentPage(), 0);
}

TEST_F(MenuControllerTest, RepeatKeepsThePizzaThemeRunningAndNextToAnotherKindStartsItsTheme) {
    shell.PlayPizza(0);
    auto firstGameModel = shell.Gameplay()->Container()->Resolve<Models::GameModel>();
    shell.Model().InvokeReloadMiniGame();
    RunUntilGameplayNumber(2);

    EXPECT_EQ(ChosenPizza(), shell.Pizza(0));
    // A repeat keeps the pizza but builds a new gameplay scope, so the state held in GameModel
    // starts afresh.
    EXPECT_NE(shell.Gameplay()->Container()->Resolve<Models::GameModel>(), firstGameModel);
    EXPECT_EQ(PlaysOf("Theme_Classic"), 1) << "the theme was not restarted";
    EXPECT_TRUE(shell.IsPlaying("Theme_Classic"));

    PressNext();
    // Load 1 was the icon tap, load 2 the repeat, and this is load 3.
    RunUntilGameplayNumber(3);
    EXPECT_EQ(ChosenPizza(), shell.Pizza(1));
    EXPECT_TRUE(shell.IsPlaying("Theme_Sea"));
    EXPECT_FALSE(shell.IsPlaying("Theme_Classic"));
}

TEST_F(MenuControllerTest, ReturningToTheMenuStopsEveryGameplayTheme) {
    shell.PlayPizza(0);
    // Puts a second theme beside Theme_Classic. Stopping just the theme of the chosen pizza on the
    // way back would leave this one playing over the menu music.
    shell.Audio().PlayById("Sea", shell.Sounds().GameplayMusicThemes, false);
    shell.driver.Step();
    ASSERT_TRUE(shell.IsPlaying("Theme_Sea"));
    // The end panel's back button: no sound is stopped before the switch.
    shell.Model().InvokeMenuLoadingFromGameplayStarted();
    shell.driver.RunUntil([&] { return shell.MenuIsBack(); }, 300, "the menu to come back");

    EXPECT_FALSE(shell.IsPlaying("Theme_Classic"));
    EXPECT_FALSE(shell.IsPlaying("Theme_Sea"));
    EXPECT_TRUE(shell.IsPlaying("MusicMenuTheme"));
}

TEST_F(MenuControllerTest, ASwitchAskedForWhileAnotherRunsIsIgnored) {
    shell.PlayPizza(0);
    shell.Model().InvokeReloadMiniGame();
    // Three steps bring the reload part of the way. The assertion matters: if the switch were
    // already over, the requests below would be valid ones and the test would prove nothing.
    shell.driver.Step(3);
    ASSERT_TRUE(shell.Controller().IsSwitching());

    shell.Home().Button->Press();  // the loading screen covers it; a press in code is dropped too
    shell.Model().InvokeMenuLoadingFromGameplayStarted();
    shell.Model().InvokeLoadNextMiniGame();
    RunUntilGameplayNumber(2);
    shell.driver.RunFor(1.0f);

    EXPECT_EQ(shell.GameplayLoads(), 2);
    EXPECT_TRUE(SceneNamed(PizzaGameplay).isLoaded());
    EXPECT_EQ(ChosenPizza(), shell.Pizza(0));
    EXPECT_EQ(shell.Controller().CurrentIconIndex(), 0);
    EXPECT_TRUE(shell.IsPlaying("Theme_Classic"));
    int ignored = 0;
    for (const auto& line : shell.driver.logs().Messages(engine::LogType::Warning))
        if (line.find("the request is ignored") != std::string::npos) ++ignored;
    EXPECT_EQ(ignored, 2) << "the two model requests; the home press is dropped silently";
}

TEST_F(MenuControllerTest, LeavingTheGameplayUnloadsItByNameWhicheverSceneIsActive) {
    shell.PlayPizza(0);
    // With the menu made active, code that unloaded the active scene would remove the menu and
    // leave the gameplay loaded.
    engine::SceneManager::SetActiveScene(SceneNamed(PizzaMenu));
    shell.GoHome();

    EXPECT_FALSE(SceneNamed(PizzaGameplay).isLoaded());
    EXPECT_TRUE(SceneNamed(PizzaMenu).isLoaded());
    EXPECT_TRUE(MenuShown());
}

TEST_F(MenuControllerTest, DisposingTheMenuScopeRemovesEveryListenerTheControllerAdded) {
    // This copies the list, so the icons can still be walked after the controller that supplied it
    // is disposed. The home button is also fetched now, while the menu scope is still there.
    auto icons = shell.Controller().IconViews();
    auto& model = shell.Model();
    engine::Ref<::Views::HomeButton> home = &shell.Home();
    engine::Object::Destroy(shell.Menu()->gameObject());
    shell.driver.Step();

    for (const auto& icon : icons) EXPECT_EQ(icon->Button->onClick.GetRuntimeListenerCount(), 0u);
    EXPECT_EQ(home->Button->onClick.GetRuntimeListenerCount(), 0u);
    EXPECT_TRUE(model.ReloadMinGame.Empty());
    EXPECT_TRUE(model.LoadNextMiniGame.Empty());
    EXPECT_TRUE(model.MenuLoadingFromGameplayStarted.Empty());
    home->Button->Press();  // reaches nobody
}

}  // namespace
}  // namespace PizzaGame::Testing
