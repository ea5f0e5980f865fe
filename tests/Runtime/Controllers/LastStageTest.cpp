// The final stage played through the screen on the content's gameplay scene:
// toppings pulled from both panels onto the pizza (and beside it), the next and
// bake buttons, the oven, the cut lines, the bites, the end panel and its
// buttons; the click guard with the home button and two fingers; configuration
// errors; a second game on the same stage asset.
#include "Runtime/Controllers/LastStage.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Controllers/LastStageScene.h"
#include "audio/PizzaAudio.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "Runtime/Configs/PizzaVisualBundleSauceStage.h"
#include "configs/StageCatalog.h"
#include "gameplay/GameplayContent.h"
#include "engine/device/Handheld.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "stages/final/FinalStageContent.h"

namespace PizzaGame::Controllers {
namespace {

using engine::Vector2;
using Testing::LastStageScene;
using DragItem = Views::FinalStage::DragItem;
using ::testing::Contains;
using ::testing::Not;

namespace Final = Content::FinalStage;

// Beside the pizza, off every panel and button.
const Vector2 BesideThePizza{250.0f, 800.0f};

int Count(const std::vector<std::string>& clips, const std::string& clip) {
    // Whole names are compared, so a numbered voice line such as "FinalAnyAction_2" is not counted
    // under "FinalAnyAction"; CountLines is for those.
    int n = 0;
    for (const std::string& played : clips)
        if (played == clip) ++n;
    return n;
}

// Clips of a voice holder ("FinalAnyAction_1", "FinalAnyAction_2", ...).
int CountLines(const std::vector<std::string>& clips, const std::string& holder) {
    int n = 0;
    // The underscore belongs to the prefix: "FinalAnyAction" counts "FinalAnyAction_2" but not
    // "FinalAnyActionRobot_1", so the robot's lines and the other pizzas' lines are never mixed
    // up. rfind from position 0 tests only the start of the name.
    for (const std::string& played : clips)
        if (played.rfind(holder + "_", 0) == 0) ++n;
    return n;
}

// The robot pizza has its own voice holder, so a test that runs for several kinds must ask here
// which lines to count.
std::string ActionLines(Configs::PizzaKind kind) {
    return kind == Configs::PizzaKind::Robot ? "FinalAnyActionRobot" : "FinalAnyAction";
}

// The members are built in the order they are declared and destroyed in reverse: the fingers need
// the driver and the scene needs the fingers, so the order must stay.
class LastStagePlayTest : public ::testing::TestWithParam<Configs::PizzaKind> {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    LastStageScene scene{fingers, GetParam()};
};

// Plays one whole game for each pizza kind. The steps build on each other: the placed count
// carries over between the panels, and the clip record is emptied before each stretch whose sounds
// are counted exactly.
TEST_P(LastStagePlayTest, TheChildDecoratesFromBothPanelsBakesBitesAndReachesTheEndPanel) {
    scene.LoadGameplay();
    ASSERT_TRUE(scene.RunUntilDecorating());
    EXPECT_FALSE(scene.Skip().gameObject()->activeSelf());
    // The result is dropped on purpose. The call empties the record of clips, so the counts below
    // begin with the first drag.
    Testing::PlayedClips();

    const Vector2 pizza = scene.PizzaScreen();
    scene.DragTopping(0, pizza);
    scene.DragTopping(1, pizza + Vector2(120.0f, 80.0f));
    scene.DragTopping(2, pizza + Vector2(-100.0f, -120.0f));
    // The fourth topping misses the pizza. Of four drags three are placed, with three
    // "DecorPlacing" clips, but the voice speaks four times because it answers the drag and not
    // the placing.
    scene.DragTopping(3, BesideThePizza);
    driver.Step();
    EXPECT_EQ(scene.Stage().PizzaDecorSetter()->PlacedCount(), 3);
    std::vector<std::string> clips = Testing::PlayedClips();
    EXPECT_EQ(Count(clips, "DecorPlacing"), 3);
    EXPECT_EQ(CountLines(clips, ActionLines(GetParam())), 4);

    // Next swaps the panels, so the test has to wait until the stage takes toppings again before
    // it pulls from the second one.
    fingers.Tap(Final::NextButtonScreen);
    ASSERT_TRUE(scene.RunUntilDecorating());
    EXPECT_TRUE(scene.Stage().IsSecondPanelState());
    EXPECT_FALSE(scene.Buttons().NextButton()->gameObject()->activeSelf());
    EXPECT_TRUE(scene.Buttons().BakeButton()->gameObject()->activeSelf());
    scene.DragTopping(0, pizza + Vector2(60.0f, -40.0f));
    scene.DragTopping(1, pizza + Vector2(-60.0f, 100.0f));
    // Three toppings from the first panel and two from the second: changing the panel does not
    // start the count again.
    EXPECT_EQ(scene.Stage().PizzaDecorSetter()->PlacedCount(), 5);
    // Drops the click of the next button, which would otherwise make the count of "ButtonClick"
    // after the bake press two.
    Testing::PlayedClips();

    fingers.Tap(Final::BakeButtonScreen);
    ASSERT_TRUE(scene.RunUntilServed());
    clips = Testing::PlayedClips();
    EXPECT_EQ(Count(clips, "ButtonClick"), 1);
    EXPECT_EQ(Count(clips, "PizzaBaking"), 1);
    // One cutting sound is expected for each entry of the pizza's own cut list. The number is read
    // from the pizza so that content with more or fewer cuts needs no change here.
    EXPECT_EQ(Count(clips, "PizzaCutting"), static_cast<int>(scene.Pizza()._cutUIVisualization.size()));
    EXPECT_TRUE(scene.Pizza()._bakePizzaSceneObject->activeSelf());
    EXPECT_FALSE(scene.Pizza()._defaultPizzaSceneObject->activeSelf());
    EXPECT_TRUE(scene.View().VisualizationView()->_endGameCanvas->gameObject()->activeSelf());
    // The stage reports once when the pizza is served, before a single bite and before the end
    // panel.
    EXPECT_EQ(scene.reports, 1);

    // Vibrations from earlier in the game must not count, as the check below expects exactly one
    // for each bite.
    engine::Handheld::ClearVibrations();
    const Vector2 served = engine::testing::TouchDriver::ToScreen(Final::ServedPizzaPosition);
    // Three separate spots on the served pizza. Each tap must give one bite, one vibration and one
    // eating sound.
    for (const Vector2& at : {served, served + Vector2(150.0f, 100.0f), served + Vector2(-180.0f, -60.0f)})
        fingers.Tap(at);
    EXPECT_EQ(scene.Stage().BiteController()->BiteCount(), 3);
    EXPECT_EQ(engine::Handheld::Vibrations().size(), 3u);
    EXPECT_EQ(Count(Testing::PlayedClips(), "PizzaEating"), 3);

    ASSERT_TRUE(scene.RunUntilEndPanel());
    int nextGames = 0;
    scene.MenuEvents().LoadNextMiniGame.Add([&] { ++nextGames; });
    fingers.Tap(Final::NextLevelButtonScreen);
    EXPECT_EQ(nextGames, 1);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Log, "End Game"));
    EXPECT_EQ(driver.logs().Count(engine::LogType::Warning), 0) << "no drag end reported twice to the hints";
}

// The pizzas' final stage; the ice cream's own (a spoon phase first) has ArcticFinalStageTest.
std::vector<Configs::PizzaKind> PizzaKinds() {
    std::vector<Configs::PizzaKind> kinds;
    // The kinds come from the registry, so a newly added kind joins this suite without a change
    // here.
    for (Configs::PizzaKind kind : engine::TypeRegistry::EnumValues<Configs::PizzaKind>())
        if (kind != Configs::PizzaKind::Arctic) kinds.push_back(kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Pizzas, LastStagePlayTest, ::testing::ValuesIn(PizzaKinds()),
                         [](const ::testing::TestParamInfo<Configs::PizzaKind>& info) {
                             // The name becomes part of the test's name, so a failure shows its
                             // pizza. GoogleTest needs these names to be unique and made of
                             // letters, digits and underscores.
                             return engine::TypeRegistry::EnumName(info.param);
                         });

// Every test starts with the first panel open, no topping placed and an empty clip record. The
// scene gets no kind here and plays its default pizza, whose voice holder is "FinalAnyAction".
class LastStageTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    LastStageScene scene{fingers};

    void SetUp() override {
        scene.LoadGameplay();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with a stage that never became ready.
        ASSERT_TRUE(scene.RunUntilDecorating());
        Testing::PlayedClips();
    }
    // Presses topping `index` with `finger` and pulls it 60 px to the left over
    // six frames: a piece now follows the finger, which stays down.
    void PullOut(int index, int finger) {
        const Vector2 from = scene.ToppingScreen(index);
        fingers.Press(finger, from);
        // The press gets a frame of its own before the finger starts to move.
        fingers.Step();
        // The direction matters: a sideways pull takes a piece out, while a pull along the panel
        // scrolls it, as the scrolling test below shows. Here the finger moves 10 px a frame.
        fingers.MoveInSteps(finger, from + Vector2(-60.0f, 0.0f), 6);
    }
    void ToSecondPanel() {
        fingers.Tap(Final::NextButtonScreen);
        // A fatal failure in a helper ends only the helper. The test that called it runs on, so
        // its later failures may just follow from this one.
        ASSERT_TRUE(scene.RunUntilDecorating());
    }
    // Goes straight through without placing a topping, which shows that an undecorated pizza can
    // be baked and served too. The clip record is empty afterwards.
    void ToEndPanel() {
        ToSecondPanel();
        fingers.Tap(Final::BakeButtonScreen);
        ASSERT_TRUE(scene.RunUntilServed());
        ASSERT_TRUE(scene.RunUntilEndPanel());
        Testing::PlayedClips();
    }
};

// Finger 0 holds the topping while finger 1 taps home. The same tap is tried twice, before and
// after the drop, so only the held topping can explain the difference.
TEST_F(LastStageTest, HomeDoesNothingWhileAToppingIsDraggedAndLeavesOnceItIsDropped) {
    PullOut(0, 0);
    // The scroll view is read through its pointer two lines below, so a missing one must stop the
    // test here.
    ASSERT_TRUE(scene.Stage().FinalStageView()->ScrollView());
    EXPECT_FALSE(scene.Stage().CanClick());
    EXPECT_FALSE(scene.View().ScrollView()->enabled()) << "the panels stand still under a dragged topping";
    scene.TapHome(1);
    EXPECT_EQ(scene.leftByHome, 0);

    fingers.Release(0);
    fingers.Step();
    EXPECT_TRUE(scene.Stage().CanClick());
    EXPECT_TRUE(scene.View().ScrollView()->enabled());
    scene.TapHome(1);
    EXPECT_EQ(scene.leftByHome, 1);
    EXPECT_FALSE(scene.Stage().CanClick()) << "the stage's own home listener closes the guard for good";
}

// The guard has to follow the number of held toppings and not just the last event: after the first
// release one topping is still held, and the guard must stay closed.
TEST_F(LastStageTest, TwoFingersOnTwoToppingsKeepTheGuardClosedUntilBothAreLifted) {
    PullOut(0, 0);
    PullOut(1, 1);
    // The stage's drag proxy and the hints keep separate counts of the held toppings, and both
    // must see two.
    EXPECT_EQ(scene.Stage().ItemDragProxy()->DragItemCount(), 2);
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 2);

    fingers.Release(0);
    fingers.Step();
    EXPECT_FALSE(scene.Stage().CanClick());
    fingers.Tap(Final::NextButtonScreen, 1, 2);
    EXPECT_FALSE(scene.Stage().IsSecondPanelState()) << "next does nothing while a topping is held";

    fingers.Release(1);
    fingers.Step();
    EXPECT_TRUE(scene.Stage().CanClick());
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);
    // The same tap that did nothing above now opens the second panel, so it was the guard that
    // stopped it and not a missed button.
    fingers.Tap(Final::NextButtonScreen, 1, 2);
    EXPECT_TRUE(scene.Stage().IsSecondPanelState());
}

TEST_F(LastStageTest, ASecondBakePressFindsNoListenerAndStaysSilent) {
    ToSecondPanel();
    // ToSecondPanel has tapped the next button; without this its click would be counted with the
    // bake button's.
    Testing::PlayedClips();
    engine::Button& bake = *scene.Buttons().BakeButton();
    fingers.Tap(Final::BakeButtonScreen);
    EXPECT_FALSE(bake.gameObject()->activeSelf());
    // Hiding the button stops touches only. The listeners must be gone as well, because Invoke
    // below calls the event directly and does not ask whether the button is active.
    EXPECT_EQ(bake.onClick.GetRuntimeListenerCount(), 0u);
    bake.onClick.Invoke();  // a press that still reached it
    ASSERT_TRUE(scene.RunUntilServed());
    const std::vector<std::string> clips = Testing::PlayedClips();
    EXPECT_EQ(Count(clips, "ButtonClick"), 1);
    EXPECT_EQ(Count(clips, "PizzaBaking"), 1);
    EXPECT_EQ(scene.reports, 1);
}

TEST_F(LastStageTest, ToppingPulledAlongThePanelScrollsItOnceAsOneTouch) {
    auto& panel = *scene.View().ScrollView();
    // Two taps recorded as wrong actions raise the counter to 2, so that the 0 expected after the
    // scroll proves a reset and not just an untouched counter.
    scene.HintFacade().TapOnScreen();
    scene.HintFacade().TapOnScreen();
    ASSERT_EQ(scene.HintState().CurrentWrongActionCount(), 2);
    const float before = panel.content->anchoredPosition().y;
    const Vector2 from = scene.ToppingScreen(2);

    fingers.Press(0, from);
    fingers.Step();
    // The finger moves straight along the panel, 120 px in eight frames or 15 px a frame, with no
    // sideways part that could pull a piece out.
    fingers.MoveInSteps(0, from + Vector2(0.0f, 120.0f), 8);
    // The bound of 50 is well below the 120 px of the pull: the test asks for a clear scroll, not
    // for an exact distance.
    EXPECT_GT(panel.content->anchoredPosition().y, before + 50.0f) << "the panel follows the finger";
    EXPECT_TRUE(scene.Stage().CanClick()) << "a scroll holds no topping";
    EXPECT_EQ(scene.HintState().CurrentWrongActionCount(), 0) << "scrolling counts as a right action";
    fingers.Release(0);
    fingers.Step();

    EXPECT_EQ(scene.Stage().PizzaDecorSetter()->PlacedCount(), 0);
    // The picture of the touched topping must still lie in the panel, since no piece was taken
    // from it.
    EXPECT_TRUE(scene.Stage().IngredientsViews()[2]->_referenceImage->gameObject()->activeSelf());
    // One voice line for the whole gesture, although the finger moved in eight separate frames.
    EXPECT_EQ(CountLines(Testing::PlayedClips(), "FinalAnyAction"), 1);
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);
    EXPECT_EQ(driver.logs().Count(engine::LogType::Warning), 0);
}

TEST_F(LastStageTest, TheHintPointsFromAVisibleToppingOfTheCurrentPanelToThePizza) {
    auto keyIsATopping = [](const std::vector<std::string>& keys, const std::vector<engine::Ref<DragItem>>& items) {
        // Exactly one key may be registered. Which topping it names is left open: any member of
        // the given panel's list is accepted, so the test does not depend on how the stage picks
        // one.
        if (keys.size() != 1) return false;
        for (const auto& item : items)
            if (item->gameObject()->name == keys.front()) return true;
        return false;
    };
    EXPECT_TRUE(keyIsATopping(scene.HintFacade().RegisteredKeys(), scene.Stage().IngredientsViews()));
    ToSecondPanel();
    EXPECT_TRUE(keyIsATopping(scene.HintFacade().RegisteredKeys(), scene.Stage().SecondIngredientsViews()));
}

TEST_F(LastStageTest, TheEndPanelComesTheDelayAfterTheReportAndEndsTheBites) {
    ToSecondPanel();
    fingers.Tap(Final::BakeButtonScreen);
    ASSERT_TRUE(scene.RunUntilServed());
    // Taken in the frame in which the wait ended, before any tap, because the delay below is
    // measured from here.
    const float served = engine::Time::time;
    const Vector2 pizza = engine::testing::TouchDriver::ToScreen(Final::ServedPizzaPosition);
    fingers.Tap(pizza);
    EXPECT_EQ(scene.Stage().BiteController()->BiteCount(), 1);

    ASSERT_TRUE(scene.RunUntilEndPanel());
    // The panel is noticed only at a frame's end, so the measured time can be off by about a
    // frame; one and a half steps are allowed.
    EXPECT_NEAR(engine::Time::time - served, scene.Stage().Bundle()->WaitTiShowEndGamePanelDelay,
                driver.step() * 1.5f);
    // Pins the delay set in the content. The check above compares with the bundle's own value and
    // would follow any change of it.
    EXPECT_FLOAT_EQ(scene.Stage().Bundle()->WaitTiShowEndGamePanelDelay, 6.5f);
    Testing::PlayedClips();
    // The same tap that gave a bite before the panel came must now give neither a bite nor an
    // eating sound.
    fingers.Tap(pizza);
    EXPECT_EQ(scene.Stage().BiteController()->BiteCount(), 1);
    EXPECT_THAT(Testing::PlayedClips(), Not(Contains("PizzaEating")));
    driver.RunFor(1.0f);
    EXPECT_NEAR(scene.Buttons()._endGamePanel->color.a, 0.3f, 1e-4f);
}

TEST_F(LastStageTest, NextLevelStopsEverySoundBeforeItsClick) {
    ToEndPanel();
    // Gives the button something to stop; with nothing playing the check for a stopped clip could
    // not pass.
    scene.Audio().Play(Content::PizzaAudio::Config().PizzaBaking);  // a long sound still playing
    driver.Step();
    int nextGames = 0;
    scene.MenuEvents().LoadNextMiniGame.Add([&] { ++nextGames; });
    fingers.Tap(Final::NextLevelButtonScreen);
    driver.Step();

    EXPECT_EQ(nextGames, 1);
    bool bakingStopped = false;
    bool clickStopped = false;
    // The events are read from the log itself because PlayedClips returns bare clip names and
    // cannot tell a stop from a play.
    for (const engine::AudioEvent& event : engine::AudioLog::Events()) {
        if (event.kind != engine::AudioEventKind::Stop) continue;
        bakingStopped |= event.clip == "PizzaBaking";
        clickStopped |= event.clip == "ButtonClick";
    }
    EXPECT_TRUE(bakingStopped);
    EXPECT_FALSE(clickStopped) << "the click plays after everything was stopped";
    EXPECT_THAT(Testing::PlayedClips(), Contains("ButtonClick"));
}

TEST_F(LastStageTest, BackRaisesTheMenuEventBeforeItsClickAndEvenBeforeTheEndPanel) {
    ToSecondPanel();
    fingers.Tap(Final::BakeButtonScreen);
    ASSERT_TRUE(scene.RunUntilServed());
    Testing::PlayedClips();
    std::vector<std::string> clipsAtTheEvent;
    int backs = 0;
    // The handler takes the clips played up to the moment of the event and empties the record. A
    // click played before the event would land in this list, one played after it is left for the
    // call at the end of the test.
    scene.MenuEvents().MenuLoadingFromGameplayStarted.Add([&] {
        ++backs;
        clipsAtTheEvent = Testing::PlayedClips();
    });
    fingers.Tap(Final::BackButtonScreen);

    EXPECT_EQ(backs, 1);
    EXPECT_THAT(clipsAtTheEvent, Not(Contains("ButtonClick")));
    EXPECT_THAT(Testing::PlayedClips(), Contains("ButtonClick"));
    // The end panel is still away, so the back button works during the bites as well.
    EXPECT_FALSE(scene.Buttons().EndGamePanelShown());
}

// The buttons are tapped one after the other without waiting. Repeat comes first and wins, and the
// two later taps must raise no event.
TEST_F(LastStageTest, OnTheEndPanelOnlyTheFirstButtonActs) {
    ToEndPanel();
    int reloads = 0;
    int nextGames = 0;
    int backs = 0;
    scene.MenuEvents().ReloadMinGame.Add([&] { ++reloads; });
    scene.MenuEvents().LoadNextMiniGame.Add([&] { ++nextGames; });
    scene.MenuEvents().MenuLoadingFromGameplayStarted.Add([&] { ++backs; });
    fingers.Tap(Final::RepeatButtonScreen);
    fingers.Tap(Final::NextLevelButtonScreen);
    fingers.Tap(Final::BackButtonScreen);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(nextGames, 0);
    EXPECT_EQ(backs, 0);
}

TEST_F(LastStageTest, TheSceneEndLeavesTheMenusHomeButtonAsItWasAndTheNextGamePlaysAgain) {
    ::Views::HomeButton& home = scene.Home();
    // While the stage runs, the home button carries one condition and two listeners: the menu's
    // own and the stage's.
    EXPECT_EQ(home.ConditionCount(), 1);
    EXPECT_EQ(home.Button->onClick.GetRuntimeListenerCount(), 2u);
    scene.UnloadGameplay();
    EXPECT_EQ(home.ConditionCount(), 0);
    EXPECT_EQ(home.Button->onClick.GetRuntimeListenerCount(), 1u) << "only the menu's own home action is left";

    scene.LoadGameplay();
    ASSERT_TRUE(scene.RunUntilDecorating());
    // Two again and not three: the second game adds its listener to a button from which the first
    // game's was removed.
    EXPECT_EQ(home.Button->onClick.GetRuntimeListenerCount(), 2u);
    scene.DragTopping(0, scene.PizzaScreen());
    // One and not more: the placed count starts afresh for the second game.
    EXPECT_EQ(scene.Stage().PizzaDecorSetter()->PlacedCount(), 1);
}

// The content: every kind's final bundle serves every dough shape with a pizza
// ready for decor, and both panels hand out pieces.
TEST(FinalStageContent, EveryKindHasAPizzaForEveryShapeAndToppingsThatHandOutPieces) {
    engine::testing::FrameDriver driver;
    // This test builds no scene, so it registers the content itself before it looks anything up.
    Content::RegisterAll();
    Configs::VisualPizzaConfig& visual = Content::Gameplay::VisualConfig();
    for (Configs::PizzaKind kind : engine::TypeRegistry::EnumValues<Configs::PizzaKind>()) {
        SCOPED_TRACE(engine::TypeRegistry::EnumName(kind));
        auto bundle =
            visual.GetVisualBundle<Configs::PizzaFinalStageVisualBundle>(kind, Configs::PizzaPreparationStages::FinalStage);
        // A dynamic_cast also accepts a class derived from LastStage, so a kind may have its own
        // final stage as long as it builds on this one.
        EXPECT_TRUE(dynamic_cast<LastStage*>(
            Content::StageCatalog::Find(Configs::PizzaPreparationStages::FinalStage, kind).get()));
        for (Configs::PizzaShape shape : engine::TypeRegistry::EnumValues<Configs::PizzaShape>()) {
            int entries = 0;
            for (const Configs::FinalPizzaWithType& entry : bundle->PizzaViews) {
                if (entry.PizzaShape != shape) continue;
                ++entries;
                auto* pizza = engine::Instantiate<Views::FinalStage::PizzaTap>(entry.PizzaTemplate);
                ASSERT_NE(pizza, nullptr);
                EXPECT_TRUE(pizza->PizzaCollider()->enabled());
                EXPECT_FALSE(pizza->TapCollider()->enabled());
                EXPECT_EQ(pizza->PizzaCollider()->gameObject(), pizza->gameObject());
                EXPECT_EQ(pizza->TapCollider()->gameObject(), pizza->gameObject());
                EXPECT_FALSE(pizza->_cutUIVisualization.empty());
            }
            // Exactly one entry for each shape: 0 means that a pizza of this shape could not be
            // served, 2 that the shape is listed twice.
            EXPECT_EQ(entries, 1) << engine::TypeRegistry::EnumName(shape);
        }
        for (const auto* panel : {&bundle->FinalDecorElements, &bundle->SecondDecorElements}) {
            EXPECT_GE(panel->size(), 3u);
            for (const engine::Prefab& topping : *panel) {
                auto* button = engine::Instantiate<DragItem>(topping);
                ASSERT_NE(button, nullptr);
                // Checked first because the loop below would pass without a word on an empty list.
                ASSERT_FALSE(button->_dragItemReference.empty());
                for (const engine::Prefab& piece : button->_dragItemReference)
                    EXPECT_NE(engine::Instantiate<Views::FinalStage::Ingredient>(piece), nullptr);
            }
        }
        EXPECT_FALSE(bundle->BiteTemplates.empty());
    }
}

// Configuration errors: each is reported clearly and leaves the stage without a pizza to play.
class LastStageConfigurationTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    LastStageScene scene{fingers};
    // A reference and not a copy: the tests change the very config from which the stage looks up
    // its bundle.
    Configs::VisualPizzaConfig& visual = Content::Gameplay::VisualConfig();

    engine::Ref<Configs::PizzaFinalStageVisualBundle> ClassicBundle() const {
        return visual.GetVisualBundle<Configs::PizzaFinalStageVisualBundle>(Configs::PizzaKind::Classic,
                                                                            Configs::PizzaPreparationStages::FinalStage);
    }
    // Looks for a part of the message among both errors and exceptions, so a test need not know
    // which of the two ways a fault was logged.
    bool Logged(const std::string& text) {
        for (engine::LogType type : {engine::LogType::Error, engine::LogType::Exception})
            for (const std::string& message : driver.logs().Messages(type))
                if (message.find(text) != std::string::npos) return true;
        return false;
    }
    void ExpectNothingToPlay() {
        // Two seconds of frames give a late report the time to show up before the zero is checked.
        driver.RunFor(2.0f);
        EXPECT_EQ(scene.reports, 0);
        EXPECT_FALSE(scene.Skip().gameObject()->activeSelf());
        EXPECT_TRUE(scene.Stage().IngredientsViews().empty());
    }
};

TEST_F(LastStageConfigurationTest, AFinalBundleOfAnotherClassIsReportedAndMakesNothing) {
    auto& wrong = Content::Assets::Make<Configs::PizzaVisualBundleSauceStage>("NotAFinalBundle");
    // The stage and the kind match what the game looks for; only the class is wrong.
    wrong.Stage = Configs::PizzaPreparationStages::FinalStage;
    wrong.PizzaType = Configs::PizzaKind::Classic;
    // Put at the front so that a lookup taking the first match meets this bundle before the real
    // one, which stays in the list.
    visual.VisualBundles.insert(visual.VisualBundles.begin(), engine::Ref<Configs::BasePizzaVisualBundle>(&wrong));
    driver.logs().ExpectErrors();
    scene.LoadGameplay();
    EXPECT_TRUE(Logged("You not add PizzaFinalStageVisualBundle to visual config"));
    EXPECT_FALSE(scene.Stage().FinalStageView());
    ExpectNothingToPlay();
}

TEST_F(LastStageConfigurationTest, ABundleWithoutAPizzaForTheChosenShapeIsReported) {
    // Taken by reference, so the erase changes the bundle itself. The other shapes stay, and only
    // a game that chooses Square runs into the gap.
    auto& shapes = ClassicBundle()->PizzaViews;
    std::erase_if(shapes, [](const Configs::FinalPizzaWithType& entry) {
        return entry.PizzaShape == Configs::PizzaShape::Square;
    });
    driver.logs().ExpectErrors();
    scene.LoadGameplay(Configs::PizzaShape::Square);
    EXPECT_TRUE(Logged("The PizzaFinalStageVisualBundle of Classic has no pizza for the shape Square"));
    ExpectNothingToPlay();
}

TEST_F(LastStageConfigurationTest, NoFinalBundleFaultsTheInitialisationWithTheLookupError) {
    // Held as a reference to the base class, the element type of the list, so that std::erase can
    // compare it with the entries.
    engine::Ref<Configs::BasePizzaVisualBundle> bundle = ClassicBundle();
    std::erase(visual.VisualBundles, bundle);
    driver.logs().ExpectErrors();
    scene.LoadGameplay();
    // With no bundle for this stage and kind the lookup itself fails, so the message differs from
    // the one for a bundle of the wrong class.
    EXPECT_TRUE(Logged("Sequence contains no matching element"));
    EXPECT_FALSE(scene.Stage().FinalStageView());
    ExpectNothingToPlay();
}

}  // namespace
}  // namespace PizzaGame::Controllers
