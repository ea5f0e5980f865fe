// The dough stage played through the screen on the content's gameplay scene:
// the shape panel, the dough of each shape, rolling inside and outside the
// dough, the pictures and their sounds, the release, the skip button, missing
// content, a later game, and the shape reaching the final stage.
#include "Runtime/Controllers/BasePreparationStage.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/Controllers/DoughStageScene.h"
#include "Runtime/Controllers/LastStage.h"
#include "Runtime/Configs/PizzaPrepareStageVisualBundle.h"
#include "Runtime/Configs/PizzaVisualBundlePrepareStageBase.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "gameplay/GameplayContent.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using Configs::PizzaShape;
using Testing::DoughStageScene;

// The keys are held in a local so that both ends of the search belong to the same list.
bool Registered(const HInt::ProxyPizzaHintService& hints, const std::string& key) {
    auto keys = hints.RegisteredKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class DoughStageTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    DoughStageScene scene{fingers};

    // Reaches the dough stage, chooses a circle and waits for the pin.
    void ReachRolling() {
        scene.ReachDoughStage();
        scene.TapShapeButton(0);
        scene.RunUntilPinReady();
    }
    // A drag event of the pin moving `pixels` up the screen.
    static BasePreparationStage::PointerData Move(float pixels) {
        // Handing such an event straight to the stage gives an exact distance, which a simulated
        // finger, with the pin following it, would not. The sideways part is zero.
        auto pointer = std::make_shared<engine::PointerEventData>();
        pointer->delta = {0.0f, pixels};
        return pointer;
    }
};

// One button of the panel in one kind of pizza. The same button gives the same shape in the kinds
// listed, but for Animals it also names the animal: button 0 is a circle and "Bear".
struct ShapeButton {
    const char* name;
    PizzaKind kind;
    int button;
    PizzaShape shape;
    const char* typeData;
};

class DoughStageShapeTest : public ::testing::TestWithParam<ShapeButton> {
protected:
    // The test's parameter is already set when the fixture is built, so the scene's initialiser
    // can read the kind from it. The scene comes last because it uses the fingers, which use the
    // driver.
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    DoughStageScene scene{fingers, GetParam().kind};
};

TEST_P(DoughStageShapeTest, EachButtonDropsTheDoughOfItsShapeAndThePinComesInOnlyThenSkipWorks) {
    const ShapeButton& choice = GetParam();
    scene.ReachDoughStage();
    BasePreparationStage& stage = scene.Dough();
    // A copy of the name, as it is looked up again after the tap, when the panel is on its way
    // out.
    const std::string panelName = stage.ShapeSelectionPanel()->gameObject()->name;
    EXPECT_TRUE(Registered(scene.HintFacade(), panelName)) << "the panel's tap hint";
    // Until a shape is chosen there is no dough to show as finished, so skip is off, and home is
    // off with it.
    EXPECT_FALSE(scene.Skip().Value->interactable);
    EXPECT_FALSE(scene.Home().Button->interactable);

    scene.TapShapeButton(choice.button);
    // Checked with no wait after the tap: the model holds the shape before the dough has fallen,
    // while the view is checked once the pin is ready.
    EXPECT_EQ(scene.Model().CurrentShapeType, choice.shape) << "stored at once";
    EXPECT_FALSE(Registered(scene.HintFacade(), panelName));
    scene.RunUntilPinReady();
    EXPECT_TRUE(scene.Home().Button->interactable);
    EXPECT_FALSE(stage.ShapeSelectionPanel()->IsShown());
    EXPECT_EQ(scene.ShapeView().PizzaShapeType, choice.shape);
    EXPECT_EQ(scene.ShapeView().ShownRollStage(), 0);
    EXPECT_EQ(scene.Model().AdditionalTypeData, choice.typeData);
    EXPECT_NEAR(scene.Pin().transform()->position().y, Content::DoughStage::PinShownY, 1e-4f);
    EXPECT_TRUE(Registered(scene.HintFacade(), "RollingPin")) << "the pin's drag hint";
    EXPECT_EQ(DoughStageScene::Played("DoughFalling"), 1);

    scene.TapSkip();
    // The report comes with the tap itself. The last picture, the hidden stage view and the dough
    // moving away are checked after a further second and a half.
    EXPECT_EQ(scene.reports, 1);
    driver.RunFor(1.5f);
    EXPECT_EQ(scene.ShapeView().ShownRollStage(), Content::DoughStage::RollPictures - 1) << "skipped: fully rolled";
    EXPECT_FALSE(stage.StageView()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(scene.ShapeView().transform()->position().x, 25.0f) << "the dough moved off";
}

// The six rows use each button twice. Classic, Sea and Robot leave the type data empty, while
// Animals fills it with a different name for each button. The row's name becomes the test's name,
// so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DoughStageShapeTest,
    ::testing::Values(ShapeButton{"ClassicCircle", PizzaKind::Classic, 0, PizzaShape::Circle, ""},
                      ShapeButton{"SeaSquare", PizzaKind::Sea, 1, PizzaShape::Square, ""},
                      ShapeButton{"RobotFlower", PizzaKind::Robot, 2, PizzaShape::Flower, ""},
                      ShapeButton{"AnimalsBear", PizzaKind::Animals, 0, PizzaShape::Circle, "Bear"},
                      ShapeButton{"AnimalsCat", PizzaKind::Animals, 1, PizzaShape::Square, "Cat"},
                      ShapeButton{"AnimalsRabbit", PizzaKind::Animals, 2, PizzaShape::Flower, "Rabbit"}),
    [](const ::testing::TestParamInfo<ShapeButton>& info) { return std::string(info.param.name); });

// Progress and pictures, by the pin's drag events while it lies on the dough.
struct Roll {
    const char* name;
    // Progress grows by the length of the movement times this, divided by 100: 100 pixels at 0.1
    // add 0.1, and 50 pixels at 1 add 0.5. Up and down count alike.
    float multiplier;
    std::vector<float> pixels;  // the vertical movement of each drag event
    float progress;
    // Progress times the last picture's index, rounded to the nearest whole number with exact
    // halves going to the even one. With four pictures 0.83 gives 2.49 and picture 2, while 0.84
    // gives 2.52 and picture 3.
    int picture;
    // Whether a release would now complete the stage, which is so once the last picture is
    // reached.
    bool armed;
    int sounds;  // action sounds: one per change of picture
    int pictures = Content::DoughStage::RollPictures;  // the dough's, the content's four unless more are added
};

// The plain fixture already derives from the test class, so just the parameter's interface is
// added; TestWithParam would bring in a second test base.
class DoughStageRollTest : public DoughStageTest, public ::testing::WithParamInterface<Roll> {};

TEST_P(DoughStageRollTest, ProgressPicksThePictureAndTheLastArmsTheCompletion) {
    const Roll& roll = GetParam();
    // Set before the stage is reached, so the value holds from the stage's start.
    Content::Gameplay::VisualConfig().RollMultiplier = roll.multiplier;
    ReachRolling();
    Views::DoughStage::PizzaShapeView& dough = scene.ShapeView();
    // Rows with the content's four pictures skip this loop. Each added picture starts hidden and
    // gets a border size too, copied from the last, because the two lists are matched by index.
    while (dough.RollStagesCount() < roll.pictures) {
        engine::GameObject* picture = engine::GameObject::Create("RollPicture", dough.transform());
        picture->SetActive(false);
        dough._rollStages.emplace_back(picture);
        dough._borderSizes.push_back(dough._borderSizes.back());
    }
    // Movement counts only while the pin is over the dough, and the drag events below do not move
    // it there themselves.
    scene.Pin().transform()->SetPosition({0.0f, 0.0f, 0.0f});  // on the dough
    // Drops the sounds of reaching this point, so that the count below is that of the drags.
    engine::AudioLog::Clear();
    for (float pixels : roll.pixels) scene.Dough().HandleRollingPinDrag(Move(pixels));
    EXPECT_NEAR(scene.Dough().RollValue(), roll.progress, 1e-5f);
    EXPECT_EQ(scene.ShapeView().ShownRollStage(), roll.picture);
    EXPECT_EQ(scene.Dough().CanCompleteTheStage(), roll.armed);
    EXPECT_EQ(DoughStageScene::Played("BasePreparingAnyAction"), roll.sounds);
    EXPECT_EQ(scene.reports, 0) << "only a release completes";
}

// Sounds follow changes of picture, not drag events. Four drags of 20, 20, 30 and 30 pixels reach
// 0.2, 0.4, 0.7 and 1.0, which pick pictures 1, 1, 2 and 3: three changes, three sounds. One drag
// of 500 pixels is cut to 1.0 and goes from picture 0 straight to 3, with one sound. With four
// pictures halfway is 1.5, which goes to 2 under either rule for halves; the row with six tells
// the rules apart.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DoughStageRollTest,
    ::testing::Values(Roll{"OneHundredPixelsUp", 0.1f, {100.0f}, 0.1f, 0, false, 0},
                      Roll{"OneHundredPixelsDown", 0.1f, {-100.0f}, 0.1f, 0, false, 0},
                      Roll{"HalfGoesToTheEvenPicture", 1.0f, {-50.0f}, 0.5f, 2, false, 1},
                      // Six pictures: halfway is 2.5, between pictures 2 and 3; the even one, not the one above.
                      Roll{"AnExactHalfGoesToTheEvenPictureNotUp", 1.0f, {50.0f}, 0.5f, 2, false, 1, 6},
                      Roll{"JustUnderTheLast", 1.0f, {83.0f}, 0.83f, 2, false, 1},
                      Roll{"TheLastArms", 1.0f, {84.0f}, 0.84f, 3, true, 1},
                      Roll{"EveryPictureOnItsWay", 1.0f, {20.0f, 20.0f, 30.0f, 30.0f}, 1.0f, 3, true, 3},
                      Roll{"KeptWithinOne", 1.0f, {500.0f}, 1.0f, 3, true, 1}),
    [](const ::testing::TestParamInfo<Roll>& info) { return std::string(info.param.name); });

TEST_F(DoughStageTest, RollingOutsideTheDoughOrSidewaysAddsNothing) {
    ReachRolling();
    // Between 2 and 2.6 the pin is above the unrolled dough (1.8 from its middle).
    const float high = engine::testing::TouchDriver::ToScreen({0, 2.6f, 0}).y;
    const float low = engine::testing::TouchDriver::ToScreen({0, 2.0f, 0}).y;
    engine::Vector2 at = engine::testing::TouchDriver::ToScreen(scene.Pin().transform()->position());
    fingers.Press(0, at);
    driver.Step();
    // Even strokes go down to 2.0 and odd ones up to 2.6, so the finger turns back each time
    // without reaching the dough's edge at 1.8. The steps after each stroke let the pin catch up.
    for (int stroke = 0; stroke < 8; ++stroke) {
        fingers.MoveInSteps(0, {at.x, stroke % 2 == 0 ? low : high}, 6);
        driver.Step(20);
    }
    EXPECT_EQ(scene.Dough().RollValue(), 0.0f) << "however far the finger went";

    fingers.MoveInSteps(0, {at.x, 540.0f}, 6);  // onto the dough's middle
    driver.Step(30);
    const float rolled = scene.Dough().RollValue();
    EXPECT_GT(rolled, 0.0f);
    // The height stays at 540 throughout, so the pin is still on the dough and any progress could
    // come only from the sideways movement.
    fingers.MoveInSteps(0, {at.x + 600.0f, 540.0f}, 10);
    fingers.MoveInSteps(0, {at.x - 600.0f, 540.0f}, 20);
    EXPECT_FLOAT_EQ(scene.Dough().RollValue(), rolled) << "sideways adds nothing";
    EXPECT_FLOAT_EQ(scene.Pin().transform()->position().x, 0.0f);
    fingers.Release(0);
}

TEST_F(DoughStageTest, AReleaseBeforeTheLastPictureDoesNothingAndOneAfterItCompletesOnce) {
    ReachRolling();
    // Picture 2 is the last but one of four, the nearest a roll can come without arming the
    // completion.
    ASSERT_TRUE(scene.RollUntil([&] { return scene.ShapeView().ShownRollStage() == 2; }));
    fingers.Release(0);
    driver.Step(30);
    EXPECT_EQ(scene.reports, 0);
    // A release that completes nothing must still end the drag in the hint state.
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);

    ASSERT_TRUE(scene.RollUntil([&] { return scene.Dough().CanCompleteTheStage(); }));
    EXPECT_EQ(scene.reports, 0) << "the finger is still down";
    fingers.Release(0);
    driver.Step();
    EXPECT_EQ(scene.reports, 1);
    // Pressing and lifting once more where the pin is now would report again if the pin still
    // answered after the completion.
    fingers.Tap(engine::testing::TouchDriver::ToScreen(scene.Pin().transform()->position()));
    driver.RunFor(1.5f);
    EXPECT_EQ(scene.reports, 1);
    EXPECT_FALSE(scene.Dough().StageView()->gameObject()->activeSelf());
    EXPECT_NEAR(scene.Pin().transform()->position().y, -9.0f, 1e-4f) << "the pin left downwards";
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Log, "End Game"));
    // Each start of the sound adds one and each stop takes one away, so zero at the end means that
    // every start was matched by a stop.
    int rolls = 0;
    for (const engine::AudioEvent& event : engine::AudioLog::Events()) {
        if (event.clip != "Roll") continue;
        rolls += event.kind == engine::AudioEventKind::Play ? 1 : event.kind == engine::AudioEventKind::Stop ? -1 : 0;
    }
    EXPECT_EQ(rolls, 0) << "the rolling sound played only while the pin moved";
}

// The finger on the pin is still down when another presses skip, so its lift comes after the stage
// has reported and must neither report again nor leave the drag open.
TEST_F(DoughStageTest, ASkipWhileThePinIsRolledReportsOnceAndTheReleaseAddsNothing) {
    ReachRolling();
    ASSERT_TRUE(scene.RollUntil([&] { return scene.ShapeView().ShownRollStage() == 1; }));
    scene.TapSkip();
    EXPECT_EQ(scene.reports, 1);
    fingers.Release(0);
    driver.RunFor(1.5f);
    EXPECT_EQ(scene.reports, 1);
    EXPECT_EQ(scene.ShapeView().ShownRollStage(), Content::DoughStage::RollPictures - 1);
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0) << "the hints are not left waiting for a drag";
}

TEST_F(DoughStageTest, TheMixerLoopOfASkippedPreparationStopsWhenTheDoughStageStarts) {
    scene.PourAll();
    auto mixing = [] {
        for (const engine::AudioEvent& event : engine::AudioLog::Events())
            if (event.kind == engine::AudioEventKind::Play && event.clip == "DoughMixing_Mixer") return true;
        return false;
    };
    // The loop must be running before the skip, or there would be nothing to stop. The log is then
    // cleared, so a stop found later belongs to the change of stage.
    ASSERT_TRUE(driver.RunUntil(mixing, 300, "the mixer's loop"));
    engine::AudioLog::Clear();
    scene.TapSkip();
    driver.RunUntil([&] { return scene.Dough().IsInitialized(); }, 300, "the dough stage");
    bool stopped = false;
    for (const engine::AudioEvent& event : engine::AudioLog::Events())
        stopped = stopped || (event.kind == engine::AudioEventKind::Stop && event.clip == "DoughMixing_Mixer");
    // The stop may come a little after the dough stage is initialised, so two more steps are
    // allowed and the log is read again. An earlier find is kept by the flag.
    driver.Step(2);
    for (const engine::AudioEvent& event : engine::AudioLog::Events())
        stopped = stopped || (event.kind == engine::AudioEventKind::Stop && event.clip == "DoughMixing_Mixer");
    EXPECT_TRUE(stopped);
}

// The index of the last picture shown outlives the first game's roll. Were the next game to start
// from that 3, its first drag, which picks picture 0, would look like a change and play a sound.
TEST_F(DoughStageTest, ALaterGameBeginsItsRollWithoutASoundForAPictureItDidNotChange) {
    ReachRolling();
    ASSERT_TRUE(scene.RollUntil([&] { return scene.Dough().CanCompleteTheStage(); }));
    fingers.Release(0);
    driver.RunFor(1.5f);
    EXPECT_EQ(scene.Dough().PreviousPizzaVisualStageIndex(), 3);

    scene.UnloadGameplay();
    scene.LoadGameplay();
    ReachRolling();
    scene.Pin().transform()->SetPosition({0.0f, 0.0f, 0.0f});
    engine::AudioLog::Clear();
    // A movement small enough to stay on picture 0: even at a multiplier of 1 it makes 0.05, and
    // 0.05 times 3 is 0.15, which rounds to 0.
    scene.Dough().HandleRollingPinDrag(Move(5.0f));
    EXPECT_EQ(scene.ShapeView().ShownRollStage(), 0);
    EXPECT_EQ(DoughStageScene::Played("BasePreparingAnyAction"), 0);
}

TEST_F(DoughStageTest, NoDoughOfTheChosenShapeLogsItAndLeavesHomeOnAndSkipOff) {
    // The bundle belongs to the shared content and is changed before the dough stage is reached.
    // The cast throws if Classic's bundle is of another type.
    auto& bundle =
        dynamic_cast<Configs::PizzaVisualBundlePrepareStageBase&>(*Content::Gameplay::VisualConfig().GetVisualBundle(
            PizzaKind::Classic, Configs::PizzaPreparationStages::BasePreparationStage));
    bundle.PizzaShapeViews.erase(bundle.PizzaShapeViews.begin() + 1);  // the square
    driver.logs().ExpectErrors();
    scene.ReachDoughStage();
    scene.TapShapeButton(1);
    driver.RunFor(1.0f);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "no PizzaShapeView template of the shape Square"));
    // With no dough the stage cannot go on, so home is given back as the way out, while skip stays
    // off because there is nothing to finish.
    EXPECT_TRUE(scene.Home().Button->interactable);
    EXPECT_FALSE(scene.Skip().Value->interactable);
    EXPECT_FALSE(scene.Dough().ShapeView());
}

// Content the stage cannot start without: the error names it and no view is made.
struct MissingContent {
    const char* name;
    std::function<void(Configs::VisualPizzaConfig&)> remove;
    const char* error;
};

// Unlike the other fixtures this one holds no scene, because the content has to be changed before
// the scene is built.
class DoughStageMissingContentTest : public ::testing::TestWithParam<MissingContent> {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
};

TEST_P(DoughStageMissingContentTest, TheStageLogsWhatIsMissingAndStopsThere) {
    // The order is needed: the content must exist before a piece can be taken out, and the piece
    // must be gone before the scene is made and the stage looks for it.
    Content::RegisterAll();
    GetParam().remove(Content::Gameplay::VisualConfig());
    driver.logs().ExpectErrors();
    DoughStageScene scene{fingers};
    scene.ReachDoughStage();
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, GetParam().error));
    EXPECT_FALSE(scene.Dough().StageView());
    EXPECT_EQ(scene.reports, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Content, DoughStageMissingContentTest,
    ::testing::Values(MissingContent{"NoDoughBundle",
                                     [](Configs::VisualPizzaConfig& config) {
                                         // Both the kind and the stage must match, so Classic
                                         // keeps its other bundles and the stage before this one
                                         // can still be played.
                                         std::erase_if(config.VisualBundles, [](const auto& bundle) {
                                             return bundle->PizzaType == PizzaKind::Classic &&
                                                    bundle->Stage ==
                                                        Configs::PizzaPreparationStages::BasePreparationStage;
                                         });
                                     },
                                     "The dough stage of Classic found no BasePreparationStage bundle"},
                      MissingContent{"NoStirringLoop",
                                     [](Configs::VisualPizzaConfig& config) {
                                         // Here the bundle stays and its sound is renamed to one
                                         // the content does not have, which reaches a different
                                         // check from the missing bundle above. The error repeats
                                         // the name that was not found.
                                         dynamic_cast<Configs::PizzaPrepareStageVisualBundle&>(
                                             *config.GetVisualBundle(PizzaKind::Classic,
                                                                     Configs::PizzaPreparationStages::PreparingStage))
                                             .DoughMixingSoundID = "Whisk";
                                     },
                                     "found no DoughMixing sound \"Whisk\""}),
    [](const ::testing::TestParamInfo<MissingContent>& info) { return std::string(info.param.name); });

// Follows the choice through two stages: the shape tapped here must still be in the model when the
// final stage picks its pizza.
TEST(DoughStagePlayThrough, TheChosenShapeIsThePizzaOfTheFinalStage) {
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    DoughStageScene scene{fingers, PizzaKind::Fantasy, true};
    scene.ReachDoughStage();
    scene.TapShapeButton(2);
    scene.RunUntilPinReady();
    ASSERT_TRUE(scene.RollUntil([&] { return scene.Dough().CanCompleteTheStage(); }));
    fingers.Release(0);
    auto& last = scene.StageAs<LastStage>(Configs::PizzaPreparationStages::FinalStage);
    // The view is tested first because it may not exist until the final stage has started; asking
    // it for its pizza before that would go through a null pointer.
    ASSERT_TRUE(driver.RunUntil([&] { return last.FinalStageView() && last.FinalStageView()->PizzaView(); }, 300,
                                "the final stage's pizza"));
    // The name carries both choices, the kind given to the scene and the flower of button 2, so a
    // default shape or another kind would fail here.
    EXPECT_EQ(last.FinalStageView()->PizzaView()->gameObject()->name, "Pizza_Fantasy_Flower(Clone)");
}

}  // namespace
}  // namespace PizzaGame::Controllers
