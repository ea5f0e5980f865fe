// The sauce stage played through the screen on the content's gameplay scene:
// every pizza that has it from the first ingredient to the exit, the skip button
// in each phase, the tools' rules as the child meets them, a second game, and
// editor data the stage cannot play with.
#include "Runtime/Controllers/StageSauce.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Controllers/SauceStageScene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "gameplay/GameplayContent.h"
#include "stages/sauce/SauceStageContent.h"
#include "stages/sauce/SauceStageTemplates.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using Configs::PizzaShape;
using engine::Vector3;
using Testing::SauceStageScene;

// A match at position 0 only, so the underscore at the end of a prefix matters: "SauceAnyAction_"
// does not match a clip that begins with "SauceAnyActionRobot_".
bool Played(const std::vector<std::string>& clips, const std::string& prefix) {
    return std::any_of(clips.begin(), clips.end(), [&](const std::string& clip) { return clip.rfind(prefix, 0) == 0; });
}
int CountPlayed(const std::vector<std::string>& clips, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(clips.begin(), clips.end(), [&](const std::string& clip) { return clip.rfind(prefix, 0) == 0; }));
}
// An empty list also gives true, so this says nothing about how many pictures there are.
bool AllShown(const std::vector<engine::Ref<engine::GameObject>>& pictures) {
    return std::all_of(pictures.begin(), pictures.end(), [](const auto& picture) { return picture->activeSelf(); });
}

// With five pictures the index is the progress times 4, rounded. 0.125 gives 0.5 and goes down to
// 0, 0.375 gives 1.5 and goes up to 2, 0.625 gives 2.5 and goes down to 2. 0.3 gives 1.2, so 1.
// Values outside 0 to 1 end at the first or last picture. Eighths are exact in a float, so these
// really are halves.
TEST(StageSauceProgressIndexTest, RoundsHalvesToTheEvenPictureAndClampsTheProgress) {
    struct Case {
        float progress;
        int index;
    };
    for (const Case& c : {Case{0.125f, 0}, Case{0.375f, 2}, Case{0.625f, 2}, Case{1.0f, 4}, Case{-0.5f, 0},
                          Case{1.5f, 4}, Case{0.3f, 1}})
        EXPECT_EQ(StageSauce::ProgressIndex(c.progress, 5), c.index) << c.progress;
}

class StageSauceTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    SauceStageScene scene{fingers};

    // The view being switched off is what marks the end of the exit; until then the stage is still
    // moving things away.
    bool RunUntilExited() {
        return driver.RunUntil([this] { return !scene.View().gameObject()->activeSelf(); }, 300, "the exit");
    }
    // From a fresh load to the grater: skip to the spoon, pour the pizza full and let go.
    void ReachCheese() {
        scene.TapSkip();
        // A failed assertion leaves only this helper and not the test that called it, and it can
        // be used here only because the helper returns nothing.
        ASSERT_TRUE(scene.RunUntilSpoonPhase());
        // One trip per portion is exactly what fills the pizza, and the release at the end of the
        // last trip is what brings the grater.
        scene.SpoonTrips(Content::SauceStage::SaucePortionCount);
        ASSERT_TRUE(scene.RunUntilCheesePhase());
    }
    // As the tests use it, reading the clips also clears them, so a bare call marks the point from
    // which sounds are counted.
    std::vector<std::string> Clips() { return Testing::PlayedClips(); }
};

// Every pizza with a sauce stage, each on another dough shape.
class StageSaucePlayTest : public ::testing::TestWithParam<int> {
protected:
    // Must stand before the scene, which takes the kind of pizza from it while the fixture is
    // being constructed.
    const Content::SauceStage::SauceRecipe& recipe = Content::SauceStage::Recipes()[GetParam()];
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    SauceStageScene scene{fingers, recipe.kind};
};

TEST_P(StageSaucePlayTest, IngredientsStirringSpoonAndGraterLeadToACheesedPizzaAtItsFinalPoint) {
    const auto shapes = engine::TypeRegistry::EnumValues<PizzaShape>();
    // Wraps round when there are more recipes than shapes: with three shapes, recipe 4 would be
    // played on shape 1.
    const PizzaShape shape = shapes[static_cast<std::size_t>(GetParam()) % shapes.size()];
    scene.Load(shape);
    StageSauce& stage = scene.Stage();
    EXPECT_NE(scene.Pizza().gameObject()->name.find(engine::TypeRegistry::EnumName(shape)), std::string::npos);
    EXPECT_TRUE(scene.Home().Button->interactable) << "home works in this stage";
    for (const auto& outline : stage.ShadowViews()) EXPECT_FALSE(outline->gameObject()->activeSelf());
    // The stirrer cannot be taken before the last ingredient is in the bowl.
    EXPECT_FALSE(scene.Stirrer().Grip()->enabled());
    // One hint for each ingredient still waiting; the tools have none yet.
    EXPECT_EQ(scene.HintFacade().RegisteredKeys().size(), recipe.ingredients.size());

    scene.PlaceAll();
    for (const auto& ingredient : stage.IngredientsViews()) EXPECT_FALSE(ingredient->gameObject()->activeSelf());
    EXPECT_TRUE(scene.Bowl()._ingredientsRoot->activeSelf());
    // Read before the stirring starts, because the heater is gone once the sauce is mixed.
    EXPECT_TRUE(scene.Bowl()._warmerView->IsEnabled()) << "a cooking ingredient switched the heater on";

    scene.StirFullAndRelease();
    EXPECT_FALSE(scene.Bowl()._warmerView->gameObject()->activeSelf()) << "the heater went";
    // Letting go of the full stirrer turns the mixture into portions of sauce and moves the pizza
    // to its place for the spoon.
    EXPECT_TRUE(scene.Bowl()._sauceParent->activeSelf());
    EXPECT_TRUE(engine::testing::Near(scene.PizzaCentre(), Content::SauceStage::SaucePizzaPosition));

    scene.SpoonTrips(Content::SauceStage::SaucePortionCount);
    EXPECT_TRUE(scene.Pizza().IsFilled());
    ASSERT_TRUE(scene.RunUntilCheesePhase());
    // The finger stays down when the cheese is complete, so the two report checks around the
    // release can tell finishing the cheese from finishing the stage.
    ASSERT_TRUE(scene.GrateUntil([&] { return scene.Grater().CheeseValue() >= 1.0f; }, scene.PizzaCentre()));
    EXPECT_EQ(scene.Reports(), 0) << "the stage waits for the release";
    fingers.Release(0);
    driver.Step();
    EXPECT_EQ(scene.Reports(), 1);

    ASSERT_TRUE(driver.RunUntil([&] { return !scene.View().gameObject()->activeSelf(); }, 300, "the exit"));
    // Cheese pictures lie on top of each other and all stay visible, so the whole list is checked;
    // for the sauce the last picture is the one that shows a full pizza.
    EXPECT_TRUE(AllShown(scene.Pizza()._cheeseStages));
    EXPECT_TRUE(scene.Pizza()._sauceFillStages.back()->activeSelf());
    EXPECT_TRUE(engine::testing::Near(scene.PizzaCentre(), Content::SauceStage::CheesePizzaPosition));
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);

    const auto clips = Testing::PlayedClips();
    const bool robot = recipe.kind == PizzaKind::Robot;
    // Each pair of checks works both ways: the robot pizza must use its own voices and not the
    // common ones, and every other pizza the reverse.
    EXPECT_EQ(Played(clips, "SauceAnyActionRobot_"), robot);
    EXPECT_EQ(Played(clips, "SauceAnyAction_"), !robot);
    EXPECT_EQ(Played(clips, "SauceLayOutAnyActionRobot_"), robot) << "the robot's spoon";
    EXPECT_EQ(Played(clips, "SauceLayOutAnyAction_"), !robot);
    EXPECT_TRUE(Played(clips, "PanHissingLiquid"));
    EXPECT_TRUE(Played(clips, "Sprinkles_" + recipe.sprinkles));
    // An exact count, since a pour that sounded twice or a trip that poured nothing would still
    // pass a mere "was played".
    EXPECT_EQ(CountPlayed(clips, "SaucePouring"), Content::SauceStage::SaucePortionCount);
    for (const std::string& warning : driver.logs().Messages(engine::LogType::Warning)) ADD_FAILURE() << warning;
}

// The parameter is an index into the recipes, with the end of the range excluded, so a recipe
// added to the content is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Pizzas, StageSaucePlayTest,
                         ::testing::Range(0, static_cast<int>(Content::SauceStage::Recipes().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The kind names the test, so each recipe needs a kind of its own;
                             // the test framework refuses duplicate names.
                             return engine::TypeRegistry::EnumName(Content::SauceStage::Recipes()[info.param].kind);
                         });

TEST_F(StageSauceTest, SkipWithIngredientsWaitingGoesStraightToTheSpoonAndASecondSkipFinishes) {
    scene.Load();
    // One ingredient is in and the others wait, so the skip has to clear away a half-filled bowl
    // and not an untouched one.
    scene.PlaceIngredient(0);
    scene.TapSkip();
    EXPECT_FALSE(scene.ButtonsInteractable()) << "nothing to press while the spoon comes";
    for (const auto& ingredient : scene.Stage().IngredientsViews())
        EXPECT_FALSE(ingredient->gameObject()->activeSelf());
    // -1 means that no mixing picture is shown: the skip jumps over the mixing to the finished
    // sauce.
    EXPECT_EQ(scene.Bowl().ShownMixStage(), -1);
    EXPECT_TRUE(scene.Bowl()._sauceParent->activeSelf());
    EXPECT_FALSE(scene.Bowl()._mixParent->activeSelf());
    ASSERT_TRUE(scene.RunUntilSpoonPhase());
    // The first skip only changes the phase; the report to the game belongs to the second.
    EXPECT_EQ(scene.Reports(), 0);

    scene.TapSkip();
    EXPECT_EQ(scene.Reports(), 1);
    EXPECT_TRUE(scene.Stage().IsFinalSkipped());
    // Looks just after the skip, while the grater is still there; by the end of the exit it has
    // gone to its hidden height.
    driver.Step(2);
    EXPECT_TRUE(scene.Grater()._visualization->activeSelf()) << "the exit shows the grater at its place at once";
    ASSERT_TRUE(RunUntilExited());
    EXPECT_FLOAT_EQ(scene.Grater().transform()->position().y, scene.Grater()._hudeYPosition);
    // No cheese was grated in this game, so the final skip itself has to put all of it on the
    // pizza.
    EXPECT_TRUE(AllShown(scene.Pizza()._cheeseStages));
    EXPECT_TRUE(scene.Skip().Value->interactable);
}

TEST_F(StageSauceTest, TheSkipWaitsForTheSpoonAfterStirringAndFinishesTheCheesePhase) {
    scene.Load();
    scene.PlaceAll();
    // The finger is still down when this returns. Being full does not start the next phase yet;
    // letting go on the next line does.
    scene.StirUntil([&] { return scene.Stirrer().MixValue() >= 1.0f; });
    fingers.Release(0);
    // A few frames are enough to be past the release but not yet at the end of the spoon's way in.
    driver.Step(5);
    EXPECT_FALSE(scene.Skip().Value->interactable) << "blocked while the spoon comes";
    scene.TapSkip();
    EXPECT_EQ(scene.Reports(), 0);
    ASSERT_TRUE(scene.RunUntilSpoonPhase());
    // The whole list is compared, so hints left over from the ingredients or the stirrer would
    // fail here.
    EXPECT_EQ(scene.HintFacade().RegisteredKeys(), std::vector<std::string>{scene.Spoon().gameObject()->name});

    scene.SpoonTrips(Content::SauceStage::SaucePortionCount);
    // The last trip ended with a release over a full pizza, which starts the change to the grater
    // and blocks the button again.
    EXPECT_FALSE(scene.Skip().Value->interactable) << "blocked while the grater comes";
    ASSERT_TRUE(scene.RunUntilCheesePhase());
    scene.TapSkip();
    EXPECT_EQ(scene.Reports(), 1);
    ASSERT_TRUE(RunUntilExited());
    EXPECT_FALSE(scene.Grater().IsEnabled());
}

// Two events ask for the spoon phase here: the skip, and the release of a stirrer that is already
// full. Whichever comes second must find the phase already started.
TEST_F(StageSauceTest, AFullStirrerLetGoAfterTheSkipStartsNoSecondSpoonPhase) {
    scene.Load();
    scene.PlaceAll();
    scene.StirUntil([&] { return scene.Stirrer().MixValue() >= 1.0f; });
    // Held still, the stirrer gives the buttons back; a second finger presses skip.
    ASSERT_TRUE(driver.RunUntil([&] { return scene.ButtonsInteractable(); }, 60, "the stirrer stands still"));
    scene.TapSkip();
    fingers.Release(0);
    ASSERT_TRUE(scene.RunUntilSpoonPhase());
    // Gives a second spoon phase time to show itself before the listeners are counted.
    driver.Step(120);
    // The stage listens to the spoon once per spoon phase, so a second listener would mean that
    // the phase was started twice and each release would be handled twice.
    EXPECT_EQ(scene.Spoon().SpoonActionComplete.Count(), 1u) << "the spoon was wired once";
    EXPECT_EQ(scene.Reports(), 0);
}

// The skip takes the stage away from under a finger that is still on the grater. The drag that the
// hints were told about must nevertheless end, or they would count it on into the next stage.
TEST_F(StageSauceTest, AGraterHeldWhenTheSkipFinishesTheStageStillEndsItsDragForTheHints) {
    scene.Load();
    ReachCheese();
    fingers.Press(0, SauceStageScene::Screen(*scene.Grater().Grip()));
    fingers.MoveInSteps(0, SauceStageScene::Screen(scene.PizzaCentre()), 10);
    ASSERT_EQ(scene.HintState().DraggingObjectCount(), 1);
    scene.TapSkip();
    // The exit runs to its end with finger 0 still down; only afterwards does the finger lift.
    ASSERT_TRUE(RunUntilExited());
    fingers.Release(0);
    driver.Step(2);
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);
}

TEST_F(StageSauceTest, AToolHiddenWhileItComesUpKeepsItsGripOff) {
    scene.Load();
    scene.Stirrer().PlayAppearAnimationAsync({}, 1.0f);
    driver.Step(10);
    // Hides the stirrer in the middle of its appearance. The end of an appearance is where the
    // grip would be switched on, and that must not happen for a tool that has been hidden
    // meanwhile.
    scene.Stirrer().HideAsync({}, 0.0f).Forget();
    engine::Task<> spoonIn = scene.Spoon().AppearAsync({}, scene.View()._spoonShowPosition->position(), 1.0f);
    driver.Step(10);
    scene.Spoon().HideAsync({}, 0.0f).Forget();
    // Runs on long after both calls, so that an appearance that was not stopped would have reached
    // its end and switched a grip on.
    driver.Step(120);
    EXPECT_FALSE(scene.Stirrer().Grip()->enabled());
    EXPECT_FALSE(scene.Spoon().Grip()->enabled());
}

TEST_F(StageSauceTest, TheStirrerKeepsItsProgressStaysFullAndFollowsTheFingerRoundTheBowl) {
    scene.Load();
    std::vector<float> changes;
    std::vector<float> releases;
    // The two events are recorded apart: one is raised as the mixing goes on, the other with the
    // value reached when the finger lifts.
    scene.Stirrer().MixValueChanged.Add([&](float value) { changes.push_back(value); });
    scene.Stirrer().DragMixComplete.Add([&](float value) { releases.push_back(value); });

    // The grip is off until every ingredient is in: a drag event changes nothing.
    auto pointer = std::make_shared<engine::PointerEventData>(engine::EventSystem::current());
    pointer->delta = {300.0f, 0.0f};
    // Calls the handler directly, past the disabled grip, to show that the stirrer itself refuses
    // the drag and does not rely on the collider alone.
    scene.Stirrer().OnDrag(*pointer);
    EXPECT_EQ(scene.Stirrer().MixValue(), 0.0f);
    EXPECT_TRUE(changes.empty());

    scene.PlaceAll();
    // Stops part of the way, so the same stirrer can be let go too early first and taken up again
    // later.
    scene.StirUntil([&] { return scene.Stirrer().MixValue() >= 0.6f; });
    // A finger on the very centre pulls the stirrer there, turned to -90 degrees (no direction).
    const Vector3 centre = scene.Stirrer()._centerPoint->position();
    fingers.Move(0, SauceStageScene::Screen(centre));
    driver.Step(30);
    EXPECT_NEAR(scene.Stirrer().transform()->position().x, centre.x, 0.01f);
    EXPECT_NEAR(scene.Stirrer().transform()->position().y, centre.y, 0.01f);
    // The engine gives the angle as a positive value: -90 + 360 = 270.
    EXPECT_NEAR(scene.Stirrer().transform()->eulerAngles().z, 270.0f, 0.01f);
    fingers.Release(0);
    driver.Step(60);
    // The release is reported even though the mix is not complete; it is the value passed with it
    // that tells the listener to go on waiting.
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_GE(releases[0], 0.6f);
    EXPECT_LT(releases[0], 1.0f);
    EXPECT_FALSE(scene.Spoon().Grip()->enabled()) << "not full: the stirring goes on";

    changes.clear();
    scene.StirUntil([&] { return !changes.empty(); });
    ASSERT_FALSE(changes.empty());
    // The first value of the new drag must not be below the one let go before, which it would be
    // if a drag started again from zero.
    EXPECT_GE(changes.front(), releases[0]) << "the next drag continues";
    fingers.Release(0);
    driver.Step();
    bool full = false;
    // The condition works in two steps. Until the mix is full it clears the list at every call,
    // including the one that first sees 1. After that it waits for three more changes, so the list
    // holds only values raised when the stirrer was already full.
    EXPECT_TRUE(scene.StirUntil([&] {
        if (full) return changes.size() >= 3;
        full = scene.Stirrer().MixValue() >= 1.0f;
        changes.clear();
        return false;
    }));
    // Compared with a list of the same length filled with 1, so one value above or below is enough
    // to fail.
    EXPECT_EQ(changes, std::vector<float>(changes.size(), 1.0f)) << "full stays full and is raised again";
    fingers.Release(0);
    EXPECT_TRUE(scene.RunUntilSpoonPhase());
}

TEST_F(StageSauceTest, TheSpoonTakesFromTheBowlPoursOnThePizzaAndReportsAtTheReleaseAfterItIsFull) {
    scene.Load();
    scene.TapSkip();
    ASSERT_TRUE(scene.RunUntilSpoonPhase());
    std::vector<bool> releases;
    // True means that the pizza was full at the release, false that the spoon was let go before
    // that.
    scene.Spoon().SpoonActionComplete.Add([&](bool complete) { releases.push_back(complete); });
    int filled = 0;
    scene.Pizza().PizzaFilled.Add([&] { ++filled; });
    Clips();

    // Empty over the pizza: nothing; a release before the pizza is full renews the hint.
    scene.PressSpoon();
    // The spoon has not been in the bowl yet, so passing over the pizza must not add sauce.
    scene.CarrySpoonTo(scene.PizzaCentre());
    EXPECT_EQ(scene.Pizza().SauceStage(), 0);
    scene.CarrySpoonTo(scene.BowlCentre());
    EXPECT_TRUE(scene.Spoon().IsSpoonFilled());
    // Let go with sauce in the spoon: that is still a release before the pizza is full, and the
    // sauce stays in the spoon for the next drag.
    fingers.Release(0);
    driver.Step();
    EXPECT_EQ(releases, std::vector<bool>{false});
    EXPECT_EQ(scene.HintFacade().RegisteredKeys(), std::vector<std::string>{scene.Spoon().gameObject()->name});

    // Over the pizza and the bowl at once the pizza decides: a full spoon pours there.
    scene.Bowl().transform()->SetPosition(scene.PizzaCentre());
    scene.PressSpoon();
    scene.CarrySpoonTo(scene.PizzaCentre());
    EXPECT_FALSE(scene.Spoon().IsSpoonFilled());
    EXPECT_EQ(scene.Pizza().SauceStage(), 1);
    driver.Step(20);
    // One portion was taken before the pour. If the empty spoon also looked at the bowl here, it
    // would dip again within these frames and the count would be 2.
    EXPECT_EQ(scene.Bowl().CurrentSauceStage(), 1) << "and an empty one does not dip";
    fingers.Release(0);
    driver.Step();
    // Puts the bowl back where it stands in this phase; the trips below need two separate places.
    scene.Bowl().transform()->SetPosition(scene.View()._bowlSecondSpawnPosition->position());

    // Two more trips fill the pizza; a fourth portion dipped afterwards stays in the spoon.
    auto* extra = engine::GameObject::Create("ExtraPortion", scene.Bowl()._sauceParent->transform());
    scene.Bowl()._sauceStages.emplace_back(extra);
    scene.PressSpoon();
    for (int trip = 0; trip < 2; ++trip) {
        scene.CarrySpoonTo(scene.BowlCentre());
        scene.CarrySpoonTo(scene.PizzaCentre());
    }
    // Raised at the pour that completes the pizza and not again for the portion carried there
    // later.
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(scene.Spoon().IsComplete());
    scene.CarrySpoonTo(scene.BowlCentre());
    // Counts the three pours since the clips were last cleared and clears them again, so that the
    // check after the next carry hears only the fourth.
    const int poursBefore = CountPlayed(Clips(), "SaucePouring");
    scene.CarrySpoonTo(scene.PizzaCentre());
    EXPECT_TRUE(scene.Spoon().IsSpoonFilled()) << "a full pizza takes no more";
    EXPECT_FALSE(Played(Clips(), "SaucePouring"));
    EXPECT_EQ(poursBefore, 3);
    EXPECT_EQ(filled, 1);
    fingers.Release(0);
    driver.Step();
    // One entry for each lift of the finger: after the first dip, after the first pour, and at
    // last with the pizza full. The pour that filled it added none, since the spoon was still
    // held.
    EXPECT_EQ(releases, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(scene.RunUntilCheesePhase());
}

TEST_F(StageSauceTest, AnEmptyBowlLeavesTheSpoonEmptyAndTheReleaseReportsNotDone) {
    scene.Load();
    scene.TapSkip();
    ASSERT_TRUE(scene.RunUntilSpoonPhase());
    // Takes portions until the bowl refuses, which leaves it empty however many the content puts
    // in.
    while (scene.Bowl().TryGetSauce()) {
    }
    std::vector<bool> releases;
    scene.Spoon().SpoonActionComplete.Add([&](bool complete) { releases.push_back(complete); });
    // A whole trip to the bowl and the pizza with nothing to carry; the release at its end must
    // report false, so the stage does not move on.
    scene.SpoonTrips(1);
    EXPECT_FALSE(scene.Spoon().IsSpoonFilled());
    EXPECT_EQ(scene.Pizza().SauceStage(), 0);
    EXPECT_EQ(releases, std::vector<bool>{false});
}

TEST_F(StageSauceTest, TheGraterBesideThePizzaAddsNoCheeseAndOverItGratesWithItsAnimationAndFlakes) {
    scene.Load();
    ReachCheese();
    Clips();
    auto& grater = scene.Grater();
    // Far enough to the left for the grater to be clear of the pizza, while the finger makes the
    // same movements as over it.
    const Vector3 beside = scene.PizzaCentre() + Vector3(-6.5f, 0.0f, 0.0f);
    int frames = 0;
    // Grating is cut off by a count of calls here, because the cheese value that normally ends it
    // is expected to stay at 0.
    scene.GrateUntil([&] { return ++frames > 60; }, beside);
    EXPECT_EQ(grater.CheeseValue(), 0.0f);
    EXPECT_EQ(grater._graterAnimator->GetFloat("AnimationSpeed"), 0.0f);
    EXPECT_FALSE(grater._graterSFX->emission().enabled());
    EXPECT_FALSE(Played(Clips(), "Sprinkles_"));
    fingers.Release(0);
    driver.Step();
    // Letting go of the grater ends the stage only with all the cheese on, so a release with none
    // leaves it running.
    EXPECT_EQ(scene.Reports(), 0);

    bool animated = false;
    bool flakes = false;
    scene.GrateUntil(
        [&] {
            // Both flags keep the first true they see. Animation and flakes follow the movement
            // and may be off again in the frame in which the grating stops.
            animated = animated || grater._graterAnimator->GetFloat("AnimationSpeed") == 1.0f;
            flakes = flakes || grater._graterSFX->emission().enabled();
            return grater.CheeseValue() >= 0.5f;
        },
        scene.PizzaCentre());
    EXPECT_TRUE(animated);
    EXPECT_TRUE(flakes);
    EXPECT_TRUE(Played(Clips(), "Sprinkles_Cheese"));
    fingers.Release(0);
    driver.Step();
    EXPECT_EQ(scene.Reports(), 0) << "half the cheese is not done";
    // The flakes stop with the release, even though the grater still stands over the pizza.
    EXPECT_FALSE(grater._graterSFX->emission().enabled());
}

TEST_F(StageSauceTest, TheActionSoundPlaysOnlyWhenTheCheesePictureChanges) {
    scene.Load();
    ReachCheese();
    struct Step {
        float value;
        bool sound;
    };
    // Four layers: indices round(v × 3).
    for (const Step& step : {Step{0.0f, false}, Step{0.1f, false}, Step{0.4f, true}, Step{0.45f, false},
                             Step{0.9f, true}, Step{0.1f, true}}) {
        // Clears the sounds before each step, otherwise a sound from an earlier step would count
        // for the next one.
        Clips();
        scene.Stage().ChangeCheeseState(step.value);
        EXPECT_EQ(Played(Clips(), "SauceAnyAction_"), step.sound) << step.value;
    }
}

// A focus change ends the held ingredient's drag; the release in the very next
// frame, while the ingredient is still marked in drag, is not a second end.
TEST_F(StageSauceTest, AFocusChangeMidDragAndTheReleaseInTheNextFrameEndTheDragOnce) {
    scene.Load();
    auto& first = scene.Ingredient(0);
    fingers.Press(0, SauceStageScene::Screen(first));
    // Lifts the ingredient a little way up, enough to start a drag.
    fingers.MoveInSteps(0, SauceStageScene::Screen(first) + engine::Vector2(0, 80), 6);
    ASSERT_EQ(scene.Stage().ObjectsInDragCount(), 1);
    fingers.Focus(false);
    // Queued straight after the loss of focus with no frame in between, so the release arrives
    // while the first end of the drag is still being worked off.
    fingers.Release(0);
    driver.Step();
    fingers.Focus(true);
    ASSERT_TRUE(driver.RunUntil([&] { return scene.ButtonsInteractable(); }, 120, "the ingredient is back"));
    // A second end would take the count below zero, so equality is asked for and not just that
    // nothing is held.
    EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 0);
    EXPECT_TRUE(first.gameObject()->activeSelf());
    scene.PlaceAll();
    for (const auto& ingredient : scene.Stage().IngredientsViews()) EXPECT_FALSE(ingredient->gameObject()->activeSelf());
}

TEST_F(StageSauceTest, ASecondGameOfThePizzaPlaysAgainAndStartsFromTheLastCheesePicture) {
    auto& homeClick = scene.Home().Button->onClick;
    // The button belongs to the menu and outlives each game, so the number of its listeners is
    // taken before the first load as the measure for what a game leaves behind.
    const std::size_t menuListeners = homeClick.GetRuntimeListenerCount();
    scene.Load();
    EXPECT_EQ(homeClick.GetRuntimeListenerCount(), menuListeners + 1) << "the stage's stop-hissing listener";
    // Leave the first game while an ingredient is held.
    fingers.Press(0, SauceStageScene::Screen(scene.Ingredient(0)));
    fingers.MoveInSteps(0, SauceStageScene::Screen(scene.Ingredient(0)) + engine::Vector2(0, 80), 6);
    ASSERT_EQ(scene.Stage().ObjectsInDragCount(), 1);
    // Unloads with the drag still open. The finger lifts only when the stage's objects are gone,
    // so the stage gets no release to close its count with.
    scene.UnloadGameplay();
    fingers.Release(0);

    scene.Load();
    scene.PlaceIngredient(0);
    // If the open drag of the first game were still counted, the stage would refuse this
    // ingredient.
    EXPECT_FALSE(scene.Ingredient(0).gameObject()->activeSelf()) << "a new game takes ingredients again";
    scene.TapSkip();
    ASSERT_TRUE(scene.RunUntilSpoonPhase());
    scene.SpoonTrips(Content::SauceStage::SaucePortionCount);
    ASSERT_TRUE(scene.RunUntilCheesePhase());
    ASSERT_TRUE(scene.GrateUntil([&] { return scene.Grater().CheeseValue() >= 1.0f; }, scene.PizzaCentre()));
    fingers.Release(0);
    ASSERT_TRUE(RunUntilExited());
    // Remembered by the stage beyond the end of the game; the last check of this test depends on
    // it.
    EXPECT_EQ(scene.Stage().PreviousCheeseStateIndex(), Content::SauceStage::CheesePictureCount - 1);
    scene.UnloadGameplay();
    EXPECT_EQ(homeClick.GetRuntimeListenerCount(), menuListeners) << "the games leave the menu's button as it was";

    scene.Load();
    ReachCheese();
    Clips();
    // In a first game the value 0 is silent, as the index is 0 already. Here the stage still
    // remembers the last picture of the game before, so the same call counts as a change.
    scene.Stage().ChangeCheeseState(0.0f);
    EXPECT_TRUE(Played(Clips(), "SauceAnyAction_")) << "index 0 differs from the last game's last index";
}

// Two fingers on each tool in turn: the hints hear one drag start and one end
// however the fingers hand the tool over, the tool follows the finger still on it,
// and the stage plays on to its exit.
struct Handover {
    const char* name;
    // The other finger is found as 1 minus this one, so only 0 and 1 are possible.
    int firstLift;  // the finger that lifts first: 0 took the tool first, 1 second
};

class StageSauceTwoFingersTest : public StageSauceTest, public ::testing::WithParamInterface<Handover> {
protected:
    int Dragged() const { return scene.HintState().DraggingObjectCount(); }
    int Kept() const { return 1 - GetParam().firstLift; }

    // Filled by the helper below, so that a later move can start from where a finger really is and
    // not from the centre of the tool.
    engine::Vector2 at[2];  // where the fingers rest on the tool

    // Finger 0 drags the tool by its grip, then finger 1 as well; then the first
    // of them lifts.
    void TakeWithTwoFingersAndLiftOne(const engine::Collider2D& grip) {
        fingers.Press(0, SauceStageScene::Screen(grip));
        driver.Step();
        at[0] = SauceStageScene::Screen(grip) + engine::Vector2(20.0f, 0.0f);
        fingers.MoveInSteps(0, at[0], 5);
        // Lets the tool catch up with finger 0, so the second finger presses the grip where the
        // tool has come to rest.
        driver.Step(20);
        fingers.Press(1, SauceStageScene::Screen(grip));
        driver.Step();
        // On the other side of the grip from finger 0, 40 pixels apart, so a tool that followed
        // the wrong finger would stand in a visibly different place.
        at[1] = SauceStageScene::Screen(grip) + engine::Vector2(-20.0f, 0.0f);
        fingers.MoveInSteps(1, at[1], 5);
        driver.Step(20);
        // The second finger takes hold of a tool that is already in drag and must not be announced
        // as another one.
        ASSERT_EQ(Dragged(), 1) << "one tool in drag";
        fingers.Release(GetParam().firstLift);
        driver.Step();
        // Lifting one of two fingers is not the end of the drag, whichever of them took the tool
        // first.
        ASSERT_EQ(Dragged(), 1) << "a finger is still on it";
    }
    void LiftTheOther() {
        fingers.Release(Kept());
        driver.Step();
        EXPECT_EQ(Dragged(), 0);
    }
};

TEST_P(StageSauceTwoFingersTest, EachToolIsDraggedOnceFollowsTheFingerLeftOnItAndTheStagePlaysOn) {
    scene.Load();
    scene.PlaceAll();
    auto& stirrer = scene.Stirrer();
    TakeWithTwoFingersAndLiftOne(*stirrer.Grip());
    const Vector3 centre = stirrer._centerPoint->position();
    // Aims at twice the radius to the left of the centre. The stirrer cannot leave its circle, so
    // it has to stop at one radius in the same direction, which also proves that it follows the
    // finger that is left.
    fingers.MoveInSteps(Kept(), SauceStageScene::Screen(centre + Vector3(-2.0f * stirrer._circleRadius, 0, 0)), 5);
    driver.Step(60);
    EXPECT_NEAR(stirrer.transform()->position().x, centre.x - stirrer._circleRadius, 0.05f);
    EXPECT_NEAR(stirrer.transform()->position().y, centre.y, 0.05f);
    LiftTheOther();
    EXPECT_FALSE(stirrer.IsFollowing());
    // The two-finger drag may have mixed only part of the sauce; this finishes the rest with a
    // single finger.
    scene.StirFullAndRelease();
    ASSERT_TRUE(scene.RunUntilSpoonPhase());

    auto& spoon = scene.Spoon();
    int released = 0;
    spoon.SpoonActionComplete.Add([&](bool) { ++released; });
    TakeWithTwoFingersAndLiftOne(*spoon.Grip());
    // The spoon reports when it is put down, and with one finger still on it that has not
    // happened.
    EXPECT_EQ(released, 0);
    // The finger left on the spoon carries it from where it holds it: no jump.
    const Vector3 before = spoon.transform()->position();
    // Moves from where the finger rests and not from the spoon's centre. In this scene 100 pixels
    // are one world unit, so the spoon must rise by 1 and stay where it was sideways.
    fingers.MoveInSteps(Kept(), at[Kept()] + engine::Vector2(0.0f, 100.0f), 5);
    driver.Step(60);
    EXPECT_NEAR(spoon.transform()->position().x, before.x, 0.05f);
    EXPECT_NEAR(spoon.transform()->position().y, before.y + 1.0f, 0.05f);
    LiftTheOther();
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(scene.ButtonsInteractable()) << "the spoon is down";
    while (!scene.Pizza().IsFilled() && released < 8) scene.SpoonTrips(1);
    ASSERT_TRUE(scene.RunUntilCheesePhase());

    auto& grater = scene.Grater();
    TakeWithTwoFingersAndLiftOne(*grater.Grip());
    // The grater goes to the finger itself, unlike the spoon, so it is expected right at the
    // centre of the pizza.
    fingers.MoveInSteps(Kept(), SauceStageScene::Screen(scene.PizzaCentre()), 5);
    driver.Step(60);
    EXPECT_NEAR(grater.transform()->position().x, scene.PizzaCentre().x, 0.05f);
    EXPECT_NEAR(grater.transform()->position().y, scene.PizzaCentre().y, 0.05f);
    LiftTheOther();
    EXPECT_FALSE(grater.IsFollowing());

    // What the kept finger grated counts towards this, so here only the rest is needed before the
    // last release ends the stage.
    ASSERT_TRUE(scene.GrateUntil([&] { return grater.CheeseValue() >= 1.0f; }, scene.PizzaCentre()));
    fingers.Release(0);
    ASSERT_TRUE(RunUntilExited());
    EXPECT_EQ(scene.Reports(), 1);
    EXPECT_EQ(Dragged(), 0);
}

const Handover Handovers[] = {{"FirstFingerLiftsFirst", 0}, {"SecondFingerLiftsFirst", 1}};

INSTANTIATE_TEST_SUITE_P(Handovers, StageSauceTwoFingersTest, ::testing::ValuesIn(Handovers),
                         [](const ::testing::TestParamInfo<Handover>& info) { return info.param.name; });

// The three spoons differ only in their sounds.
struct SpoonSounds {
    const char* name;
    Content::SauceStage::Templates::SpoonKind kind;
    // The dip and the pour are compared as whole clip names, while the lay-out voice is only the
    // beginning of a name and gets its underscore and ending in the test.
    const char* dip;
    const char* pour;
    const char* layOut;
};

class StageSauceSpoonSoundsTest : public StageSauceTest, public ::testing::WithParamInterface<SpoonSounds> {};

TEST_P(StageSauceSpoonSoundsTest, DipAndPourWithTheSpoonsOwnSounds) {
    // Puts the spoon under test into the classic pizza's bundle, before the load, because the
    // stage makes its spoon from the bundle.
    Content::Gameplay::VisualConfig()
        .GetVisualBundle<Configs::PizzaVisualBundleSauceStage>(PizzaKind::Classic,
                                                               Configs::PizzaPreparationStages::SauceStage)
        ->SpoonView = Content::SauceStage::Templates::Spoon(GetParam().kind);
    scene.Load();
    scene.TapSkip();
    ASSERT_TRUE(scene.RunUntilSpoonPhase());
    Clips();
    scene.PressSpoon();
    scene.CarrySpoonTo(scene.BowlCentre());
    const auto dipped = Clips();
    // Exactly two clips, in this order: the dip and then the voice. A third sound or a swapped
    // order fails.
    ASSERT_EQ(dipped.size(), 2u);
    EXPECT_EQ(dipped[0], GetParam().dip);
    EXPECT_TRUE(Played({dipped[1]}, std::string(GetParam().layOut) + "_")) << dipped[1];
    scene.CarrySpoonTo(scene.PizzaCentre());
    // The whole list is compared: the pour sounds alone, since the voice begun at the dip is not
    // started again while it can still be heard.
    EXPECT_EQ(Clips(), std::vector<std::string>{GetParam().pour}) << "the lay-out voice is still playing";
    fingers.Release(0);
}

// The robot's spoon differs from the common one only in its voice, and the arctic one only in its
// dip and pour sounds.
const SpoonSounds Spoons[] = {
    {"Sauce", Content::SauceStage::Templates::SpoonKind::Sauce, "SauceDipper", "SaucePouring", "SauceLayOutAnyAction"},
    {"Robot", Content::SauceStage::Templates::SpoonKind::Robot, "SauceDipper", "SaucePouring",
     "SauceLayOutAnyActionRobot"},
    {"Arctic", Content::SauceStage::Templates::SpoonKind::Arctic, "IceCreamDipper", "IceCreamPouring",
     "SauceLayOutAnyAction"},
};

INSTANTIATE_TEST_SUITE_P(Spoons, StageSauceSpoonSoundsTest, ::testing::ValuesIn(Spoons),
                         [](const ::testing::TestParamInfo<SpoonSounds>& info) { return info.param.name; });

// Editor data the stage cannot play with, each on freshly authored content.
struct SpoiledBundle {
    const char* name;
    // Changes the bundle in place before the gameplay is loaded, so the stage meets the fault
    // while it is being built.
    void (*spoil)(Configs::PizzaVisualBundleSauceStage&);
    const char* error;
};

const SpoiledBundle SpoiledBundles[] = {
    {"NoPizzaForTheShape",
     [](Configs::PizzaVisualBundleSauceStage& bundle) {
         // Removes a single shape and leaves the others, so the stage must look for the shape in
         // play and not merely for a list with something in it.
         std::erase_if(bundle.PizzaByTypes, [](const auto& entry) { return entry.PizzaType == PizzaShape::Circle; });
     },
     "The PizzaVisualBundleSauceStage of Classic has no pizza for the shape Circle"},
    {"NoMixPictures",
     [](Configs::PizzaVisualBundleSauceStage& bundle) {
         // The bowl has its component but no pictures, so finding the component is not enough for
         // the stage to accept it.
         bundle.BowlView = engine::Prefab("EmptyBowl", [](engine::GameObject& bowl) {
             bowl.AddComponent<Views::SauceStage::SauceStageBowl>();
         });
     },
     "has a bowl without mix pictures"},
    {"NoSaucePicturesOnThePizza",
     [](Configs::PizzaVisualBundleSauceStage& bundle) {
         // Every shape gets the bare pizza, so the case does not depend on which of them is
         // played.
         for (auto& entry : bundle.PizzaByTypes)
             entry.PizzaTemplate = engine::Prefab("BarePizza", [](engine::GameObject& pizza) {
                 // A cheese count is set although there are no pictures, so that the sauce
                 // pictures are what the error names.
                 pizza.AddComponent<Views::SauceStage::SauceStagePizza>()->_cheeseStatesCount = 1;
             });
     },
     "has no sauce pictures"},
};

class StageSauceConfigurationTest : public StageSauceTest, public ::testing::WithParamInterface<SpoiledBundle> {};

TEST_P(StageSauceConfigurationTest, IsReportedAndBuildsNothingTheChildCouldPlay) {
    GetParam().spoil(*Content::Gameplay::VisualConfig().GetVisualBundle<Configs::PizzaVisualBundleSauceStage>(
        PizzaKind::Classic, Configs::PizzaPreparationStages::SauceStage));
    driver.logs().ExpectErrors();
    scene.LoadGameplayAsLaterStage();
    // The expected text may be only a part of a longer message, and other errors may be logged
    // beside it; one match is enough.
    bool logged = false;
    for (const std::string& message : driver.logs().Messages(engine::LogType::Error))
        logged = logged || message.find(GetParam().error) != std::string::npos;
    EXPECT_TRUE(logged) << GetParam().error;
    scene.TapSkip();
    driver.Step(120);
    // Unlike a face stage without its content, this stage cannot be ended by the skip: the tap and
    // the frames after it bring no report.
    EXPECT_EQ(scene.Reports(), 0);
    EXPECT_TRUE(scene.Stage().IngredientsViews().empty());
}

INSTANTIATE_TEST_SUITE_P(Bundles, StageSauceConfigurationTest, ::testing::ValuesIn(SpoiledBundles),
                         [](const ::testing::TestParamInfo<SpoiledBundle>& info) { return info.param.name; });

}  // namespace
}  // namespace PizzaGame::Controllers
