// The preparation stage played through the screen on the content's gameplay
// scene: ingredients dragged onto their outlines, wrong drops, two fingers, the
// dough pictures, the stirrer's release, the skip button, and a second game.
#include "Runtime/Controllers/PreparationStage.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Controllers/PreparationStageScene.h"
#include "Runtime/Controllers/WaffleStageBasePreparation.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "stages/PreparingStages.h"

namespace PizzaGame::Controllers {
namespace {

using engine::Vector3;
using engine::testing::Near;
using Testing::PreparationStageScene;
using ::testing::ElementsAre;

// Where nothing can be touched: between the bowl and the right-hand ingredients.
const Vector3 EmptySpot{4.0f, -3.0f, 0.0f};

// The scene's constructor has already loaded the game, so each test starts with the ingredients on
// the table and needs no SetUp.
class PreparationStageTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    PreparationStageScene scene{fingers};

    // Searches everything logged so far. Once the line has appeared this stays true, so it can
    // mark the end of a test's first finished game only.
    bool EndGameLogged() { return driver.logs().Contains(engine::LogType::Log, "End Game"); }
    bool RunUntilEndGame() { return driver.RunUntil([this] { return EndGameLogged(); }, 300, "End Game"); }
};

// Every pizza's preparation stage, as the content authors it, played by touches.
class PreparationStagePlayTest : public ::testing::TestWithParam<Configs::PizzaKind> {
protected:
    // The same members as in PreparationStageTest, but declared anew, because the scene must be
    // built with the kind under test.
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    PreparationStageScene scene{fingers, GetParam()};
};

TEST_P(PreparationStagePlayTest, TheIngredientsGoIntoTheBowlTheDoughIsStirredAndTheGameEnds) {
    PreparationStage& stage = scene.Stage();
    // Does nothing for a pizza without a flavour choice, so one test body serves every kind.
    scene.ChooseFlavourWhenAsked();
    const int count = static_cast<int>(stage.IngredientViews().size());
    ASSERT_GE(count, 3);
    for (const auto& outline : stage.ShadowViews()) EXPECT_FALSE(outline->gameObject()->activeSelf());
    EXPECT_FALSE(scene.Stirrer()._collider2D->enabled()) << "the stirrer waits for the ingredients";

    // Remembers what was really poured, because the sounds are checked only after the ingredients
    // are gone.
    std::vector<std::string> onTable;
    for (int i = 0; i < count; ++i) {
        if (!scene.Ingredient(i).gameObject()->activeSelf()) continue;  // a flavour not chosen
        const std::string id = scene.Ingredient(i).Id;
        onTable.push_back(id);
        scene.PourIngredient(i);
        EXPECT_FALSE(scene.Ingredient(i).gameObject()->activeSelf()) << id << " was poured";
        bool inBowl = false;
        // The picture must be active together with all its parents: one switched on inside a
        // hidden bowl would not be seen.
        for (const auto& picture : scene.Bowl()._ingredients)
            if (picture->Id == id) inBowl = picture->gameObject()->activeInHierarchy();
        EXPECT_TRUE(inBowl) << id << " shows in the bowl";
    }
    EXPECT_TRUE(scene.Stirrer()._collider2D->enabled()) << "the stirrer came in";
    // Pouring everything is not enough to finish; the report comes only with the stirring.
    EXPECT_EQ(scene.reports, 0);

    // StirUntil leaves finger 0 on the stirrer. The release below is what ends the stage, so the
    // last picture has to be checked before it.
    ASSERT_TRUE(scene.StirUntil([&] { return stage.CanCompleteTheStage(); }));
    EXPECT_EQ(scene.Bowl().ShownMixStage(), scene.Bowl().MixStagesCount() - 1);
    fingers.Release(0);
    ASSERT_TRUE(driver.RunUntil([this] { return driver.logs().Contains(engine::LogType::Log, "End Game"); }, 300,
                                "End Game"));

    EXPECT_EQ(scene.reports, 1);
    EXPECT_FALSE(stage.StageView()->gameObject()->activeSelf()) << "the stage view left";
    EXPECT_FLOAT_EQ(stage.StageView()->transform()->position().x, -50.0f);
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);

    // The stage's sounds, by clip: each pouring, the stirring loop of its stirrer,
    // the mixer's switch sounds only for the electric mixer, and no loop left running.
    std::set<std::string> played;
    int loops = 0;
    for (const engine::AudioEvent& event : engine::AudioLog::Events()) {
        if (event.kind == engine::AudioEventKind::Play) played.insert(event.clip);
        // Only the stirring loops are balanced: each start adds one and each stop takes one away,
        // so 0 at the end means that no loop was left running.
        if (event.clip.rfind("DoughMixing_", 0) != 0) continue;
        if (event.kind == engine::AudioEventKind::Play) ++loops;
        if (event.kind == engine::AudioEventKind::Stop) --loops;
    }
    for (const std::string& id : onTable) EXPECT_TRUE(played.count("Pour_" + id));
    const bool mixer = scene.Stirrer()._additionalSounds;
    EXPECT_TRUE(played.count(mixer ? "DoughMixing_Mixer" : "DoughMixing_Spoon"));
    // A set holds a name at most once, so each count is 0 or 1. The sum is 2 when both switch
    // sounds were heard and 0 when neither was; a 1 would mean a mixer with only one of them.
    EXPECT_EQ(played.count("TurningOnMixer") + played.count("TurningOffMixer"), mixer ? 2u : 0u);
    EXPECT_EQ(loops, 0) << "the stirring loop was stopped";
    const bool robot = GetParam() == Configs::PizzaKind::Robot;
    bool robotVoice = false;
    for (const std::string& clip : played) robotVoice = robotVoice || clip.rfind("PreparingAnyActionRobot", 0) == 0;
    // Checked in both directions: the robot must speak with its own voice, and no other pizza may
    // use it.
    EXPECT_EQ(robotVoice, robot);
    // Each warning becomes a failure that carries its own text, which tells more than a count
    // would.
    for (const std::string& warning : driver.logs().Messages(engine::LogType::Warning)) ADD_FAILURE() << warning;
}

INSTANTIATE_TEST_SUITE_P(Pizzas, PreparationStagePlayTest,
                         ::testing::ValuesIn(engine::TypeRegistry::EnumValues<Configs::PizzaKind>()),
                         [](const ::testing::TestParamInfo<Configs::PizzaKind>& info) {
                             return engine::TypeRegistry::EnumName(info.param);
                         });

// How a drag that misses its outline ends, and the ingredient's return offset.
struct WrongDrop {
    const char* name;
    // Written into the ingredient before the drag, so that both ways home are tried on the same
    // ingredient whatever the content sets.
    float returnOffset;
    bool focusLost;  // the application loses focus mid-drag instead of a release
};

// The plain fixture already derives from Test, so the parameter comes in through
// WithParamInterface and not through TestWithParam.
class PreparationStageWrongDropTest : public PreparationStageTest, public ::testing::WithParamInterface<WrongDrop> {};

TEST_P(PreparationStageWrongDropTest, SendsTheIngredientHomeAndGivesEverythingBack) {
    const WrongDrop& drop = GetParam();
    auto& flour = scene.Ingredient(0);
    flour.InitPositionYOffset = drop.returnOffset;
    const Vector3 home = scene.HomeOf(0);
    auto* renderer = flour.GetComponent<engine::SpriteRenderer>();
    // Kept for a comparison at the end: whatever the drag does to the drawing order must be
    // undone.
    const int order = renderer->sortingOrder;

    fingers.PressWorld(0, home);
    driver.Step();
    fingers.MoveInSteps(0, engine::testing::TouchDriver::ToScreen(EmptySpot), 10);
    EXPECT_TRUE(scene.OutlineOf(flour.Id).gameObject()->activeSelf()) << "its outline shows while it is dragged";
    // The buttons stay locked from the start of the drag until the ingredient is home, which is
    // why the wait below can use them as its end signal.
    EXPECT_FALSE(scene.ButtonsInteractable());
    if (drop.focusLost) {
        fingers.Focus(false);
    } else {
        fingers.Release(0);
    }

    // The point one unit above home, which only a return offset of 1 passes.
    const Vector3 raised{home.x, home.y + 1.0f, 0.0f};
    bool passedRaised = false;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            // The position is looked at in every frame of the wait, since the ingredient only
            // passes the raised point and does not stay there.
            passedRaised = passedRaised || Near(flour.transform()->position(), raised);
            return scene.ButtonsInteractable();
        },
        120, "the return"));
    // The finger is still down after the focus was lost. Its later release meets an ingredient
    // that is already home and must change nothing.
    if (drop.focusLost) {
        fingers.Focus(true);
        fingers.Release(0);
        driver.Step(2);
    }

    // Tells the two ways home apart: with an offset of 1 the ingredient must pass the raised
    // point, with 0 it must not.
    EXPECT_EQ(passedRaised, drop.returnOffset > 0.0f);
    EXPECT_TRUE(Near(flour.transform()->position(), home));
    EXPECT_FALSE(scene.OutlineOf(flour.Id).gameObject()->activeSelf());
    EXPECT_EQ(renderer->sortingOrder, order);
    EXPECT_TRUE(flour.gameObject()->activeSelf()) << "nothing was poured";
    for (const auto& ingredient : scene.Stage().IngredientViews()) {
        // The others were frozen during the drag, so every ingredient is checked and not only the
        // one that was moved.
        EXPECT_TRUE(ingredient->CanBeDragged);
        EXPECT_TRUE(ingredient->GetComponent<engine::Collider2D>()->enabled());
    }
    EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 0);
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);

    // A real pour as the last step shows that nothing stayed locked in a way the checks above do
    // not see.
    scene.PourIngredient(0);
    EXPECT_FALSE(flour.gameObject()->activeSelf()) << "it can still be poured";
}

INSTANTIATE_TEST_SUITE_P(Drops, PreparationStageWrongDropTest,
                         ::testing::Values(WrongDrop{"StraightHome", 0.0f, false},
                                           WrongDrop{"ThroughThePointOneUnitAboveHome", 1.0f, false},
                                           WrongDrop{"FocusLostMidDrag", 0.0f, true}),
                         [](const ::testing::TestParamInfo<WrongDrop>& info) { return std::string(info.param.name); });

// A focus change ends the held ingredient's drag; the release in the very next
// frame, while the ingredient is still marked in drag, is not a second end.
TEST_F(PreparationStageTest, AFocusChangeMidDragAndTheReleaseInTheNextFrameEndTheDragOnce) {
    auto& flour = scene.Ingredient(0);
    auto* renderer = flour.GetComponent<engine::SpriteRenderer>();
    const int order = renderer->sortingOrder;
    fingers.PressWorld(0, scene.HomeOf(0));
    driver.Step();
    fingers.MoveInSteps(0, engine::testing::TouchDriver::ToScreen(EmptySpot), 10);
    // Makes sure that a drag is really under way; otherwise the 0 expected at the end would prove
    // nothing.
    ASSERT_EQ(scene.Stage().ObjectsInDragCount(), 1);
    // No frame runs between the loss of focus and the release. In the FocusLostMidDrag case above,
    // the release comes only after the ingredient has returned.
    fingers.Focus(false);
    fingers.Release(0);
    driver.Step();
    fingers.Focus(true);
    ASSERT_TRUE(driver.RunUntil([&] { return scene.ButtonsInteractable(); }, 120, "the return"));
    // One end takes the count from 1 to 0; a drag ended twice would not leave it there.
    EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 0);
    EXPECT_EQ(renderer->sortingOrder, order);
    EXPECT_TRUE(flour.gameObject()->activeSelf());
    scene.PourIngredient(0);
    EXPECT_FALSE(flour.gameObject()->activeSelf()) << "it can still be poured";
}

TEST_F(PreparationStageTest, TwoFingersOnTwoIngredientsDragOnlyTheFirstUntilItHasSettled) {
    auto& first = scene.Ingredient(0);
    auto& second = scene.Ingredient(1);
    const Vector3 secondHome = scene.HomeOf(1);
    // Both presses fall in the same frame, so the test also settles which finger wins: the first
    // ingredient is dragged and the second stays frozen.
    fingers.PressWorld(0, scene.HomeOf(0));
    fingers.PressWorld(1, secondHome);
    driver.Step();
    fingers.MoveInSteps(0, engine::testing::TouchDriver::ToScreen(EmptySpot), 10);
    // Finger 1 moves as well, so the second ingredient has every reason to follow and must still
    // stay at home.
    fingers.MoveWorld(1, {2.0f, -4.0f, 0.0f});
    driver.Step(10);

    EXPECT_TRUE(first.InDrag);
    EXPECT_TRUE(Near(first.transform()->position(), EmptySpot, 0.05f));
    EXPECT_FALSE(second.InDrag);
    EXPECT_FALSE(second.CanBeDragged) << "frozen while the first is dragged";
    EXPECT_TRUE(Near(second.transform()->position(), secondHome));
    EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 1);

    // The losing finger is lifted first, while the other still drags, so its release must not end
    // the first ingredient's drag.
    fingers.Release(1);
    fingers.Release(0);
    ASSERT_TRUE(scene.RunUntilSettled());
    EXPECT_TRUE(Near(first.transform()->position(), scene.HomeOf(0)));
    EXPECT_TRUE(Near(second.transform()->position(), secondHome));
    EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 0);

    scene.PourIngredient(1);
    EXPECT_FALSE(second.gameObject()->activeSelf()) << "the second can be dragged once the first has settled";
}

// A second finger while the first ingredient slides onto its outline and pours:
// whatever it touches, the sliding one still pours and the stage can be finished.
struct SlidePress {
    const char* name;
    bool downBeforeTheDrag;  // finger 1 already holds its target when finger 0 starts dragging
    int framesAfterDrop;     // when finger 1 comes down (or starts moving) after finger 0's release
    bool ontoTheSliding;     // finger 1's target: the sliding ingredient (else the next one)
    bool drags;              // finger 1 drags its target to the next ingredient's outline, else holds still
};

class PreparationStageSlidePressTest : public PreparationStageTest, public ::testing::WithParamInterface<SlidePress> {};

TEST_P(PreparationStageSlidePressTest, TheSlidingIngredientStillPoursAndTheStageFinishes) {
    const SlidePress press = GetParam();
    auto& sliding = scene.Ingredient(0);
    auto& next = scene.Ingredient(1);
    const Vector3 outline = scene.OutlineOf(sliding.Id).transform()->position();
    // Both outline positions are taken before any finger comes down, so nothing that moves during
    // the drag can change the targets.
    const Vector3 nextOutline = scene.OutlineOf(next.Id).transform()->position();
    // Already down on the sliding one: it came down just after finger 0, on the same spot.
    const Vector3 target = !press.ontoTheSliding ? scene.HomeOf(1) : press.downBeforeTheDrag ? scene.HomeOf(0) : outline;
    // All that finger 1 does. A fresh press that drags takes 2 + 10 + 20 = 32 frames, one that
    // holds still 22, and a finger already down that drags 30.
    auto secondFinger = [&] {
        if (!press.downBeforeTheDrag) {
            fingers.PressWorld(1, target);
            driver.Step(2);
        }
        if (press.drags) fingers.MoveInSteps(1, engine::testing::TouchDriver::ToScreen(nextOutline), 10);
        driver.Step(20);
        fingers.Release(1);
    };

    fingers.PressWorld(0, scene.HomeOf(0));
    driver.Step();
    // Finger 1 comes down a frame after finger 0, so finger 0 is always the first to touch.
    if (press.downBeforeTheDrag) {
        fingers.PressWorld(1, target);
        driver.Step();
    }
    fingers.MoveInSteps(0, engine::testing::TouchDriver::ToScreen(outline), 12);
    fingers.Release(0);
    // One frame lets the release take effect, then the delay is counted: a value of 3 means that
    // finger 1 acts after four frames.
    driver.Step(1 + press.framesAfterDrop);
    secondFinger();
    ASSERT_TRUE(driver.RunUntil([&] { return !sliding.gameObject()->activeSelf(); }, 300, "the slider poured"));
    ASSERT_TRUE(scene.RunUntilSettled());
    EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 0);

    // Which ingredients are left depends on the case, as finger 1 may have poured the next one
    // too, so those already gone are skipped.
    for (std::size_t i = 0; i < scene.Stage().IngredientViews().size(); ++i)
        if (scene.Ingredient(static_cast<int>(i)).gameObject()->activeSelf()) scene.PourIngredient(static_cast<int>(i));
    // Goes on to the end of the stage, because a leftover lock or drag count could show only when
    // the stirrer has to come in.
    ASSERT_TRUE(scene.StirUntil([&] { return scene.Stage().CanCompleteTheStage(); }));
    fingers.Release(0);
    EXPECT_TRUE(RunUntilEndGame());
}

INSTANTIATE_TEST_SUITE_P(
    SecondFinger, PreparationStageSlidePressTest,
    ::testing::Values(SlidePress{"PressesTheNextDuringTheSlide", false, 3, false, false},
                      SlidePress{"DragsTheNextDuringTheSlide", false, 3, false, true},
                      SlidePress{"DragsTheNextDuringThePour", false, 35, false, true},
                      SlidePress{"PressesTheSlidingOne", false, 10, true, true},
                      SlidePress{"HeldTheNextAndDragsItDuringTheSlide", true, 3, false, true},
                      SlidePress{"HeldTheSlidingOneTooAndDragsItDuringTheSlide", true, 3, true, true}),
    [](const ::testing::TestParamInfo<SlidePress>& info) { return std::string(info.param.name); });

TEST_F(PreparationStageTest, TheDoughPictureFollowsTheProgressAndTheLastOneArmsTheCompletion) {
    PreparationStage& stage = scene.Stage();
    // The table below holds for five pictures only. Another number in the content must stop the
    // test here and not fail in every row.
    ASSERT_EQ(scene.Bowl().MixStagesCount(), 5);
    // With five pictures the progress is spread over 0 to 4: 0.375 times 4 is 1.5 and gives
    // picture 2, and 0.875 times 4 is 3.5 and gives picture 4, which already arms the completion.
    // These values are eighths, which a float holds exactly, so the halves are true halves.
    struct Step {
        float progress;
        int picture;
        bool armed;
    };
    // Exact halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2, 3.5 to 4.
    for (const Step& step : {Step{0.125f, 0, false}, Step{0.375f, 2, false}, Step{0.625f, 2, false},
                             Step{0.875f, 4, true}, Step{1.0f, 4, true}}) {
        // Called directly, because stirring by finger could not hit these exact values.
        stage.HandleMixAction(step.progress);
        EXPECT_EQ(scene.Bowl().ShownMixStage(), step.picture) << "progress " << step.progress;
        EXPECT_EQ(stage.CanCompleteTheStage(), step.armed) << "progress " << step.progress;
        // The pictures lie in the same bowl, so the old one must be hidden whenever a new one is
        // shown.
        int shown = 0;
        for (const auto& picture : scene.Bowl()._mixStages) shown += picture->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(PreparationStageTest, TheHintsShowTheIngredientsStillOnTheTableAndThenTheStirrer) {
    EXPECT_THAT(scene.HintFacade().RegisteredKeys(), ElementsAre("Flour", "Egg", "Milk", "Yeast"));
    // The child has to be idle for a while before the hint plays; a little over three seconds is
    // enough.
    driver.RunFor(3.1f);
    EXPECT_TRUE(scene.HintPlaying()) << "an idle child is shown what to do";

    scene.PourIngredient(0);
    // Only the poured ingredient leaves the hints. ElementsAre also checks the order, so the rest
    // must keep theirs.
    EXPECT_THAT(scene.HintFacade().RegisteredKeys(), ElementsAre("Egg", "Milk", "Yeast"));
    for (int i = 1; i < 4; ++i) scene.PourIngredient(i);
    // The stirrer's hint is registered only some time after the last pour, so the test waits
    // before it looks.
    driver.RunFor(1.0f);
    EXPECT_THAT(scene.HintFacade().RegisteredKeys(), ElementsAre(Content::PreparingStages::StirrerHintPointName));
    driver.RunFor(3.1f);
    EXPECT_TRUE(scene.HintPlaying()) << "and then how to stir";

    scene.TapSkip(0);
    EXPECT_TRUE(scene.HintFacade().RegisteredKeys().empty()) << "the exit clears the hints";
}

TEST_F(PreparationStageTest, OnlyTheReleaseAfterTheLastDoughPictureFinishesTheStage) {
    PreparationStage& stage = scene.Stage();
    scene.PourAll();
    // Half way is well short of the last picture, so this release must leave the stage open and
    // the stirrer in place.
    ASSERT_TRUE(scene.StirUntil([&] { return scene.Stirrer().MixValue() >= 0.5f; }));
    fingers.Release(0);
    driver.RunFor(2.0f);
    EXPECT_EQ(scene.reports, 0);
    EXPECT_FALSE(stage.CanCompleteTheStage());
    EXPECT_TRUE(scene.Stirrer()._collider2D->enabled()) << "still there to be stirred";

    ASSERT_TRUE(scene.StirUntil([&] { return stage.CanCompleteTheStage(); }));
    driver.Step(3);
    // Two things are needed to finish, the last picture and then the release. The first alone must
    // not report.
    EXPECT_EQ(scene.reports, 0) << "holding the stirrer at the last picture does not finish";
    fingers.Release(0);
    ASSERT_TRUE(RunUntilEndGame());
    EXPECT_EQ(scene.reports, 1);
}

TEST_F(PreparationStageTest, SkipWhileTheStirrerIsHeldAndThenItsReleaseReportOnlyOnce) {
    PreparationStage& stage = scene.Stage();
    scene.PourAll();
    ASSERT_TRUE(scene.StirUntil([&] { return stage.CanCompleteTheStage(); }));
    // Finger 0 still holds a stirrer that is ready to finish, so the skip and the coming release
    // are two ways to end the same stage.
    scene.TapSkip(1);
    EXPECT_EQ(scene.reports, 1) << "the skip reports at once";
    fingers.Release(0);
    ASSERT_TRUE(RunUntilEndGame());
    // Time for a second report to arrive after the end of the game, before the count is checked
    // again.
    driver.RunFor(2.0f);

    EXPECT_EQ(scene.reports, 1);
    EXPECT_FALSE(driver.logs().Contains(engine::LogType::Warning, "ignored"))
        << "no surplus report reached the manager";
}

TEST_F(PreparationStageTest, SkipFinishesTheStageAtOnceWhateverIsLeft) {
    // Nothing has been poured or stirred yet, so the skip must finish the stage from its very
    // beginning.
    scene.TapSkip(0);
    EXPECT_EQ(scene.reports, 1);
    ASSERT_TRUE(RunUntilEndGame());
    EXPECT_FALSE(scene.Stage().StageView()->gameObject()->activeSelf());
    EXPECT_FALSE(scene.Skip().Value->interactable);
    // A listener left on the button would let a later press reach a stage that has ended.
    EXPECT_EQ(scene.Skip().Value->onClick.GetRuntimeListenerCount(), 0u) << "the stage let go of the skip button";
}

TEST_F(PreparationStageTest, LeavingTheGameWhileSomethingIsUnderWayEndsItQuietly) {
    // An ingredient on its way home, one being poured, and the stirrer leaving:
    // the scene goes while each of them is a few frames under way.
    const std::vector<std::function<void()>> underWay = {
        [&] {
            fingers.DragWorld(scene.HomeOf(0), EmptySpot, 10);
            // The drop misses the outline, and five frames later the ingredient is still
            // travelling back.
            driver.Step(5);
        },
        [&] {
            fingers.DragWorld(scene.HomeOf(1), scene.OutlineOf(scene.Ingredient(1).Id).transform()->position(), 10);
            driver.Step(40);  // past the move, into the pouring animation
        },
        [&] {
            scene.PourAll();
            ASSERT_TRUE(scene.StirUntil([&] { return scene.Stage().CanCompleteTheStage(); }));
            fingers.Release(0);
            // Ten frames after the release that finishes the stage, the stirrer is still leaving
            // and the report has not come yet.
            driver.Step(10);
        },
    };
    for (const auto& start : underWay) {
        start();
        // The scene goes while the movement is running. The two seconds that follow would bring
        // out any step that still went on and reported.
        scene.UnloadGameplay();
        driver.RunFor(2.0f);
        EXPECT_EQ(scene.reports, 0);
        // The next case needs a fresh game, since the earlier ones have moved or poured
        // ingredients.
        scene.LoadGameplay();
    }
}

TEST_F(PreparationStageTest, AGameLeftMidDragDoesNotLeakIntoTheNextGame) {
    fingers.PressWorld(0, scene.HomeOf(0));
    driver.Step();
    fingers.MoveInSteps(0, engine::testing::TouchDriver::ToScreen(EmptySpot), 5);
    ASSERT_EQ(scene.Stage().ObjectsInDragCount(), 1);
    scene.UnloadGameplay();
    // The finger is lifted only after its stage is gone, so the release finds no drag to end.
    fingers.Release(0);
    driver.Step();
    EXPECT_NO_THROW(scene.Stage().CustomDispose()) << "a second release of the run does nothing";

    scene.LoadGameplay();
    // The drag was cut off with the count at 1. A leftover 1 would reach the new game, where an
    // ingredient can be dragged only while no other is.
    EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 0);
    scene.PourIngredient(0);
    EXPECT_FALSE(scene.Ingredient(0).gameObject()->activeSelf()) << "the next game's first drag pours";
}

TEST(PreparationStageSkipTest, ASkipWhileTheMixerComesInLeavesNothingOfItToTheNextStage) {
    engine::testing::FrameDriver driver;
    // Built without the fixture, because this case needs the pizza with the mixer and a second
    // stage that follows its preparation.
    engine::testing::TouchDriver fingers{driver};
    PreparationStageScene scene{fingers, Configs::PizzaKind::Arctic,
                                {Configs::PizzaPreparationStages::PreparingStage,
                                 Configs::PizzaPreparationStages::BasePreparationStage}};
    scene.ChooseFlavourWhenAsked();
    for (int i = 0; i < static_cast<int>(scene.Stage().IngredientViews().size()); ++i)
        if (scene.Ingredient(i).gameObject()->activeSelf()) scene.PourIngredient(i);
    // These two checks pin the moment of the skip: the mixer can already be touched, but its hint
    // has not been registered. If the content's timing changes, the test stops here and does not
    // quietly try another moment.
    ASSERT_TRUE(scene.Stirrer()._collider2D->enabled()) << "the mixer is coming in";
    ASSERT_TRUE(scene.HintFacade().RegisteredKeys().empty()) << "and has not yet shown how to stir";

    // A mark in the log, so that only events after the skip are examined below.
    const std::size_t atSkip = engine::AudioLog::Events().size();
    scene.TapSkip(0);
    // Long enough for the first stage to leave, for the next one to begin, and for a late step of
    // the mixer to show itself.
    driver.RunFor(3.0f);

    auto& waffle = scene.StageAs<WaffleStageBasePreparation>(Configs::PizzaPreparationStages::BasePreparationStage);
    ASSERT_TRUE(waffle.WaffleStageView()) << "the waffle stage began";
    // Exactly one key is allowed, so a stirrer hint registered late would fail here even beside
    // the right one.
    EXPECT_THAT(scene.HintFacade().RegisteredKeys(),
                ElementsAre(waffle.WaffleStageView()->WaffleIronSpoonView->gameObject()->name))
        << "the hint shows the spoon, not the mixer that left";
    const auto& events = engine::AudioLog::Events();
    for (std::size_t i = atSkip; i < events.size(); ++i)
        EXPECT_FALSE(events[i].kind == engine::AudioEventKind::Play && events[i].clip.rfind("DoughMixing_", 0) == 0)
            << "the mixing loop started after the skip: " << events[i].clip;
}

}  // namespace
}  // namespace PizzaGame::Controllers
