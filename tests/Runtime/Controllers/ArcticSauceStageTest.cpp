// The ice cream's sauce stage on the content's gameplay scene, played through the
// screen: the mixer's running loop, the two skips and what each leaves to run,
// the sprinkles in the bowl and the freezer's trip there and back.
#include "Runtime/Controllers/ArcticSauceStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Controllers/SauceStageScene.h"
#include "engine/audio/AudioLog.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using Testing::SauceStageScene;

// When `clip` first played since the log was cleared (unscaled seconds); -1 when it did not.
float FirstPlayed(const std::string& clip) {
    // The search stops at the first match, so a clip that plays again later does not move the
    // result. A Stop event of the same clip is passed over.
    for (const engine::AudioEvent& event : engine::AudioLog::Events())
        if (event.kind == engine::AudioEventKind::Play && event.clip == clip) return event.time;
    return -1.0f;
}

// Counts plays since the log was last cleared, so each test decides by its clearing which part of
// the run the number covers.
int Played(const std::string& clip) {
    int count = 0;
    for (const engine::AudioEvent& event : engine::AudioLog::Events())
        if (event.kind == engine::AudioEventKind::Play && event.clip == clip) ++count;
    return count;
}

class IceCreamSauceTest : public ::testing::Test {
protected:
    // The order of these members matters: the fingers are built on the driver and the scene on the
    // fingers, and they are torn down in reverse.
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    SauceStageScene scene{fingers, PizzaKind::Arctic};

    // A cast to a reference throws when the scene runs another kind of stage, so a wrong set-up
    // ends the test there instead of going on with a null stage.
    ArcticSauceStage& Stage() const { return dynamic_cast<ArcticSauceStage&>(scene.Stage()); }
    // All three must hold in the same frame: the grater is on, its grip takes touches, and the
    // buttons have been given back.
    bool SprinklingPhase() {
        return scene.Grater().IsEnabled() && scene.Grater().Grip()->enabled() && scene.ButtonsInteractable();
    }
    // Full mixing alone is not enough; lifting the finger is what moves the stage on. The audio
    // log is emptied at the end, so counts taken afterwards leave out the mixing.
    void ReachSprinkling() {
        scene.Load();
        scene.PlaceAll();
        scene.StirUntil([this] { return scene.Stirrer().MixValue() >= 1.0f; });
        fingers.Release(0);
        scene.RunUntil([this] { return SprinklingPhase(); }, 600, "the sprinkling phase");
        engine::AudioLog::Clear();
    }
    // These lines come from the driver's log, which clearing the audio log does not touch, so the
    // count runs on over every game played within one test.
    int SkipLogLines() {
        auto lines = driver.logs().Messages(engine::LogType::Log);
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::string("skip mixing stage")));
    }
};

TEST_F(IceCreamSauceTest, SkippedMixingNeverStartsTheLoopInThatRunButTheNextRunStartsIt) {
    scene.Load();
    scene.PlaceAll();
    EXPECT_EQ(Played("TurningOnMixer"), 1);
    scene.TapSkip();
    EXPECT_EQ(SkipLogLines(), 1);
    EXPECT_EQ(scene.Bowl().ShownMixStage(), scene.Bowl().MixStagesCount() - 1) << "the last mix picture";
    // Gives a loop start that was still waiting when skip was pressed the time to show itself.
    driver.RunFor(6.0f);
    EXPECT_EQ(Played("DoughMixing_Mixer"), 0);
    EXPECT_TRUE(SprinklingPhase()) << "the sprinkling follows";

    scene.UnloadGameplay();
    // Without this the first game's TurningOnMixer would be the earliest one found below, and the
    // measured pause would span both games.
    engine::AudioLog::Clear();
    scene.Load();
    scene.PlaceAll();
    scene.RunUntil([] { return Played("DoughMixing_Mixer") > 0; }, 600, "the mixer's loop");
    EXPECT_NEAR(FirstPlayed("DoughMixing_Mixer") - FirstPlayed("TurningOnMixer"), ArcticSauceStage::PlaybackPause,
                0.02f);
    // Still the one line of the first game, as the second was mixed without a skip.
    EXPECT_EQ(SkipLogLines(), 1);
}

TEST_F(IceCreamSauceTest, MixedBeforeTheLoopStartsItSwitchesOffAndTheLoopNeverFollows) {
    scene.Load();
    scene.PlaceAll();
    // The limit of 200 keeps the mixing short enough to end before the loop is due. If it is not
    // reached, the checks below would be about another case, hence the assertion.
    ASSERT_TRUE(scene.StirUntil([this] { return scene.Stirrer().MixValue() >= 1.0f; }, 200));
    fingers.Release(0);
    fingers.Step();
    EXPECT_EQ(Played("TurningOffMixer"), 1);
    scene.RunUntil([this] { return SprinklingPhase(); }, 600, "the sprinkling phase");
    // The bowl stays enlarged while it is being sprinkled; the skipped sprinkling below ends with
    // it back at scale one.
    EXPECT_NEAR(scene.Bowl().transform()->localScale().x, 1.3f, 1e-4f);
    // Comparing the whole list shows two things at once: the grater's hint has been added and no
    // hint of the mixing is left behind.
    const auto keys = scene.HintFacade().RegisteredKeys();
    EXPECT_EQ(keys, std::vector<std::string>{scene.Grater().gameObject()->name});
    EXPECT_TRUE(scene.HintState().CanShowHint()) << "the grater's hint can show";
    driver.RunFor(6.0f);
    EXPECT_EQ(Played("DoughMixing_Mixer"), 0);
}

TEST_F(IceCreamSauceTest, SkippedSprinklingEndsUnscaledAtTheSecondPointWithoutTheFreezer) {
    ReachSprinkling();
    scene.TapSkip();
    scene.RunUntil([this] { return scene.Reports() > 0; }, 300, "the report");
    const auto& view = scene.View();
    EXPECT_EQ(scene.Bowl().transform()->localScale(), engine::Vector3::one);
    const engine::Vector3 at = scene.Bowl().transform()->position();
    const engine::Vector3 second = view._bowlSecondSpawnPosition->position();
    EXPECT_NEAR(at.x, second.x, 1e-3f);
    EXPECT_NEAR(at.y, second.y, 1e-3f);
    EXPECT_TRUE(scene.Bowl()._sauceParent->activeSelf()) << "its fill-out picture";
    EXPECT_EQ(Played("PizzaFreezing"), 0);
    // Waits past the first report, so that a second one from a path still running would be
    // counted.
    driver.RunFor(2.0f);
    EXPECT_EQ(scene.Reports(), 1);
}

// Both ways into the sprinkling are open here: the skip, and the release of a mixer that is
// already full. Whichever comes second must find the phase taken, or the grater would be wired
// twice.
TEST_F(IceCreamSauceTest, AFullMixerLetGoAfterTheSkipBeginsTheSprinklingOnce) {
    scene.Load();
    scene.PlaceAll();
    scene.StirUntil([this] { return scene.Stirrer().MixValue() >= 1.0f; });
    // Held still, the mixer gives the buttons back; a second finger presses skip.
    ASSERT_TRUE(driver.RunUntil([this] { return scene.ButtonsInteractable(); }, 60, "the mixer stands still"));
    scene.TapSkip();
    fingers.Release(0);
    // A second mixing skip, should one be heard once phase 2 has begun, begins nothing either.
    Stage().SkipStageMixingIngredientsAsync({}).Forget();
    scene.RunUntil([this] { return SprinklingPhase(); }, 600, "the sprinkling phase");
    driver.Step(60);
    EXPECT_EQ(Played("TurningOffMixer"), 0) << "the skip stopped the mixer; its release switches nothing off";
    EXPECT_EQ(SkipLogLines(), 1);
    // A second wiring would leave two handlers here, and each change of the cheese value would
    // then be handled twice.
    EXPECT_EQ(scene.Grater().CheeseValueChanged.Count(), 1u) << "the grater was wired once";
    EXPECT_EQ(scene.HintFacade().RegisteredKeys(), std::vector<std::string>{scene.Grater().gameObject()->name});
}

// The same race as in the mixing, now at the end of the stage: a full grater let go would lead to
// the freezer, while the skip leads straight to the report.
TEST_F(IceCreamSauceTest, TheSprinklingSkipWhileTheFullGraterIsHeldFinishesOnceWithoutTheFreezer) {
    ReachSprinkling();
    scene.GrateUntil([this] { return scene.Grater().CheeseValue() >= 1.0f; }, scene.BowlCentre());
    scene.TapSkip();
    fingers.Release(0);
    // The hidden grater no longer hears the lift; should its completion still arrive, it finishes nothing more.
    Stage().CheckCheeseStateComplete(1.0f);
    scene.RunUntil([this] { return scene.Reports() > 0; }, 300, "the report");
    driver.RunFor(20.0f);  // longer than the freezer trip
    EXPECT_EQ(scene.Reports(), 1);
    EXPECT_EQ(Played("PizzaFreezing"), 0);
}

TEST_F(IceCreamSauceTest, SprinklesCountOverTheBowlAndTheFreezerTripCannotBeSkippedAndComesBackToTheTable) {
    ReachSprinkling();
    const engine::Vector3 bowl = scene.BowlCentre();
    scene.GrateUntil([this] { return scene.Grater().CheeseValue() >= 1.0f; }, bowl);
    EXPECT_TRUE(scene.Bowl()._sprinklingStages.back()->activeSelf());
    fingers.Release(0);
    fingers.Step();
    // The index counts from zero, so the last sprinkling picture is the count less one.
    EXPECT_EQ(Stage().PreviousCheeseStateIndex(), scene.Bowl().SprinklingStagesCount() - 1);
    scene.RunUntil([] { return Played("PizzaFreezing") > 0; }, 300, "the freezer");
    EXPECT_FALSE(scene.Skip().Value->interactable);
    scene.TapSkip();
    driver.Step();
    EXPECT_EQ(scene.Reports(), 0) << "skip does nothing during the freezer";

    Views::SauceStage::PizzaBoard& board = *Stage().FreezerBoard();
    engine::Transform& root = *board.PizzaRootTransform();
    Views::Background& backdrop = scene.Backdrop();
    // Read before the wait below, so that the end of the trip can be compared with where the board
    // began.
    const engine::Vector3 rootHome = root.localPosition();
    auto near = [](const engine::Vector3& a, const engine::Vector3& b) { return (a - b).magnitude() < 1e-3f; };
    // The board and the backdrop are at the freezer for just part of the trip. The condition below
    // runs again and again during the wait, and each flag stays true once its place has been seen;
    // a check after the report would find both already back.
    bool inFreezer = false;
    bool backdropAtFreezer = false;
    scene.RunUntil(
        [&] {
            inFreezer = inFreezer || near(root.localPosition(), board._freezingPoint->position());
            backdropAtFreezer =
                backdropAtFreezer || near(backdrop._targetToMove->position(), backdrop._moveToBakePostion);
            return scene.Reports() > 0;
        },
        1800, "the frozen ice cream");
    EXPECT_EQ(scene.Reports(), 1);
    EXPECT_TRUE(scene.Bowl()._sauceParent->activeSelf()) << "frozen";
    EXPECT_TRUE(inFreezer);
    EXPECT_TRUE(backdropAtFreezer);
    // The way back, all of it before the report.
    EXPECT_TRUE(near(root.localPosition(), rootHome)) << "out of the freezer";
    EXPECT_TRUE(near(backdrop._targetToMove->position(), backdrop._tablePostion)) << "the backdrop at the table";
    EXPECT_TRUE(near(board._pizzaShovel->localPosition(), board._shovelHidePosition->position())) << "the shovel away";
    const engine::Vector3 at = scene.Bowl().transform()->position();
    const engine::Vector3 second = scene.View()._bowlSecondSpawnPosition->position();
    EXPECT_NEAR(at.x, second.x, 1e-3f);
    EXPECT_NEAR(at.y, second.y, 1e-3f);
}

}  // namespace
}  // namespace PizzaGame::Controllers
