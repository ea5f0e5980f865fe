// The ice cream's waffle dough on the content's gameplay scene, played through
// the screen: the spoon between plate and iron, the iron filling and cooking, the
// report with and without skip, and the buttons while the spoon is held.
#include "Runtime/Controllers/WaffleStageBasePreparation.h"

#include <gtest/gtest.h>

#include "Runtime/Controllers/DoughStageScene.h"
#include "engine/audio/AudioLog.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "stages/icecream/WaffleStageContent.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using engine::testing::TouchDriver;
using Testing::DoughStageScene;
using Views::DoughStage::DoughPlate;
using Views::DoughStage::WaffleIron;
using Views::DoughStage::WaffleIronSpoon;

// The fixture turns real touches into stage behaviour: the driver advances frames, the fingers
// press and move on the screen, and the accessors look the stage's parts up again at every call. A
// test calls ReachWaffleStage, then HoldSpoon, and then Dip, Pour or FillIron, which move finger 0
// from the position kept in finger_. The members are built in declaration order, so the driver has
// to come before the fingers and the fingers before the scene.
class WaffleDoughTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    TouchDriver fingers{driver};
    DoughStageScene scene{fingers, PizzaKind::Arctic};

    WaffleStageBasePreparation& Stage() const {
        return scene.StageAs<WaffleStageBasePreparation>(Configs::PizzaPreparationStages::BasePreparationStage);
    }
    WaffleIronSpoon& Spoon() const { return *Stage().WaffleStageView()->WaffleIronSpoonView; }
    WaffleIron& Iron() const { return *Stage().WaffleStageView()->WaffleIronView; }
    DoughPlate& Plate() const { return *Stage().WaffleStageView()->DoughPlateView; }

    // Chooses `flavour` (0 vanilla, 1 strawberry, 2 chocolate), skips the
    // preparation and waits until the spoon can be taken; `reports` and the
    // audio log start from there.
    void ReachWaffleStage(int flavour = 0) {
        scene.ChooseFlavourWhenAsked(flavour);
        scene.TapSkip();
        // Both conditions are needed: HoldSpoon presses on the grip, so an initialized stage whose
        // grip is still disabled is not ready for it.
        driver.RunUntil([this] { return Stage().IsInitialized() && Spoon().Grip()->enabled(); }, 300, "the spoon");
        driver.RunFor(0.2f);  // the plate and the iron are in
        scene.reports = 0;
        engine::AudioLog::Clear();
    }
    // Takes the spoon by its handle with finger 0 (which stays down).
    void HoldSpoon() {
        // The position is kept because BringBowlTo works out its next target relative to it.
        finger_ = TouchDriver::ToScreen(Spoon().Grip()->transform()->position());
        fingers.Press(0, finger_);
        fingers.Step();
    }
    // Moves the held spoon until its bowl is over `world` and has caught up.
    void BringBowlTo(const engine::Vector3& world) {
        // The finger holds the handle, not the bowl, so it moves by the distance the bowl still
        // has to go. With the bowl at (100, 50), the target at (300, 80) and the finger at (120,
        // 200), the finger goes to (320, 230).
        const engine::Vector2 bowl = TouchDriver::ToScreen(Spoon()._filledCollider->transform()->position());
        finger_ = finger_ + TouchDriver::ToScreen(world) - bowl;
        fingers.MoveInSteps(0, finger_, 12);
        // Tests that time the full iron count these 20 frames back to find the filling pour, so a
        // change here has to be carried over to them.
        fingers.Step(20);
    }
    void Dip() { BringBowlTo(Plate().transform()->position()); }
    void Pour() { BringBowlTo(Iron().transform()->position()); }
    void FillIron() {
        // One pour advances the iron by one picture, so this many rounds fill it exactly.
        for (int i = 0; i < Content::IceCream::IronFillingPictures; ++i) {
            Dip();
            Pour();
        }
    }

    engine::Vector2 finger_;
};

TEST_F(WaffleDoughTest, ASpoonTakesOneSpoonfulAtThePlateAndPoursItIntoTheIron) {
    ReachWaffleStage();
    HoldSpoon();
    // Pouring before the first dip is deliberate: the spoon is dragged but still empty.
    Pour();
    EXPECT_FALSE(scene.Home().Button->interactable) << "buttons off while the spoon is dragged";
    EXPECT_FALSE(scene.Skip().Value->interactable);
    EXPECT_EQ(Iron().FillingStage(), 0) << "an empty spoon pours nothing";
    EXPECT_EQ(DoughStageScene::Played("SaucePouring"), 0);

    Dip();
    EXPECT_TRUE(Spoon().IsSpoonFilled());
    // The bowl stays over the plate for another 30 frames, which would show a second spoonful as
    // stage 2 and a second dipper sound.
    fingers.Step(30);
    EXPECT_EQ(Plate().CurrentStage(), 1) << "a full spoon held over the plate takes nothing more";
    EXPECT_EQ(DoughStageScene::Played("SauceDipper"), 1);

    Pour();
    EXPECT_FALSE(Spoon().IsSpoonFilled());
    EXPECT_EQ(Iron().FillingStage(), 1);
    EXPECT_EQ(DoughStageScene::Played("SaucePouring"), 1);

    // The buttons come back with the release, not with the pour, and the step lets the release be
    // handled before they are checked.
    fingers.Release(0);
    fingers.Step();
    EXPECT_TRUE(scene.ButtonsInteractable()) << "back at the release";
    EXPECT_EQ(scene.reports, 0);
}

TEST_F(WaffleDoughTest, TheFillingPourRaisesFilledOnceAndAFullIronRefusesMore) {
    ReachWaffleStage();
    int filled = 0;
    // Starting at -1 keeps an event that was never raised from looking like a real stage. The
    // handler reads the stage itself, which shows that the iron has already advanced when its
    // subscribers run.
    int stageAtFilled = -1;
    Iron().WaffleMakerFilled.Add([&] {
        ++filled;
        stageAtFilled = Iron().FillingStage();
    });
    Spoon()._pause = 5.0f;  // time for one more spoonful before the spoon leaves
    HoldSpoon();
    FillIron();
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(stageAtFilled, Content::IceCream::IronFillingPictures) << "raised within the filling pour";
    EXPECT_TRUE(scene.HintFacade().RegisteredKeys().empty()) << "no hint once the iron is full";

    Dip();  // the plate's spare spoonful
    // An empty spoon pours nothing anyway, so the refusal below proves something only if the spoon
    // is full here.
    ASSERT_TRUE(Spoon().IsSpoonFilled());
    // The filling pours have left their sounds in the log; after clearing it, a count of zero
    // speaks for the refused pour alone.
    engine::AudioLog::Clear();
    Pour();
    EXPECT_TRUE(Spoon().IsSpoonFilled()) << "the spoon keeps its batter";
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(DoughStageScene::Played("SaucePouring"), 0);
}

TEST_F(WaffleDoughTest, TheSpoonFollowsForASecondAfterTheIronIsFullThenLeaves) {
    ReachWaffleStage();
    HoldSpoon();
    FillIron();
    // FillIron ends 20 frames after the filling pour.
    driver.RunFor(0.5f);
    // At 60 frames a second, 20 frames and 0.5 s make about 0.83 s since the filling pour, still
    // inside the one-second pause. The next 0.3 s bring it to about 1.13 s, just past the end.
    EXPECT_TRUE(Spoon().IsFollowing());
    driver.RunFor(0.3f);
    EXPECT_FALSE(Spoon().IsFollowing()) << "stops following with the finger still down";
    EXPECT_FALSE(Spoon().Grip()->enabled());
    // Taken once the spoon has stopped following, so the comparison below shows that it left
    // downwards from where the finger had it.
    const float y = Spoon().transform()->position().y;
    driver.RunFor(1.0f);
    EXPECT_FLOAT_EQ(Spoon().transform()->position().y, Spoon()._hideYPosition);
    EXPECT_LT(Spoon()._hideYPosition, y);
    // The finger stayed down while the spoon left, so this late release must still leave the drag
    // count at zero.
    fingers.Release(0);
    fingers.Step();
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0) << "the drag ended for the hints";
}

TEST_F(WaffleDoughTest, TheIronCooksTheWaffleOfTheChosenFlavourAndTheStageReportsOnce) {
    ReachWaffleStage(2);
    HoldSpoon();
    FillIron();
    fingers.Release(0);
    // No step follows the release, so the driver still stands at the end of FillIron, 20 frames
    // after the filling pour.
    const int filledFrame = driver.frame() - 20;
    const float pause = Iron().AnimationPause();
    driver.RunUntil([&] { return DoughStageScene::Played("WaffleIron") > 0; }, 300, "the cooking sound");
    // The frames since the pour, turned into seconds, have to match the iron's own pause; 0.05 s
    // allows about three frames of rounding.
    EXPECT_NEAR((driver.frame() - filledFrame) * driver.step(), pause, 0.05f);

    driver.RunUntil([&] { return scene.reports > 0; }, 300, "the cooked waffle");
    // The index is the flavour passed to ReachWaffleStage. The other two are checked as well, so
    // that switching on every waffle would fail.
    EXPECT_TRUE(Iron()._cookedWaffles[2]->activeSelf());
    EXPECT_FALSE(Iron()._cookedWaffles[0]->activeSelf());
    EXPECT_FALSE(Iron()._cookedWaffles[1]->activeSelf());
    // Two more seconds give a second report time to arrive and the view time to move out.
    driver.RunFor(2.0f);
    EXPECT_EQ(scene.reports, 1);
    EXPECT_FALSE(Stage().WaffleStageView()->gameObject()->activeSelf()) << "moved out and hidden";
}

TEST_F(WaffleDoughTest, SkipWhileTheIronWaitsReportsOnceAndSilencesTheCooking) {
    ReachWaffleStage();
    HoldSpoon();
    FillIron();
    fingers.Release(0);
    fingers.Step();
    scene.TapSkip(1);
    EXPECT_EQ(scene.reports, 1);
    // In the cooking test the sound has to start within 300 frames, or 5 s, so 6 s would catch a
    // cooking that the skip had not stopped.
    driver.RunFor(6.0f);
    EXPECT_EQ(scene.reports, 1);
    EXPECT_EQ(DoughStageScene::Played("WaffleIron"), 0) << "no cooking sound after the stage has left";
}

TEST_F(WaffleDoughTest, SkipPressedTwiceReportsOnce) {
    ReachWaffleStage();
    // Two fingers go down on the button together and come up together, and a third taps it
    // afterwards: three chances to report, of which one may count.
    fingers.Press(1, {DoughStageScene::SkipButtonX, DoughStageScene::SkipButtonY});
    fingers.Press(2, {DoughStageScene::SkipButtonX, DoughStageScene::SkipButtonY});
    fingers.Step();
    fingers.Release(1);
    fingers.Release(2);
    fingers.Step();
    scene.TapSkip(3);
    driver.RunFor(2.0f);
    EXPECT_EQ(scene.reports, 1);
}

TEST_F(WaffleDoughTest, ThePlateGivesOneSpoonfulPerPictureAndTheLastLeavesItEmpty) {
    ReachWaffleStage();
    DoughPlate& plate = Plate();
    // The plate is asked directly, without the spoon, so the count does not depend on any
    // movement.
    for (int i = 0; i < Content::IceCream::PlateSpoonfuls; ++i) EXPECT_TRUE(plate.TryGetSauce());
    // The check goes through the pictures of all the doughs, not just the chosen one, so a picture
    // left on in another flavour would fail too.
    for (const auto& dough : plate._stagesWaffleDoughs)
        for (const auto& picture : dough.FillingStages) EXPECT_FALSE(picture->activeSelf());
    EXPECT_FALSE(plate.TryGetSauce());
}

}  // namespace
}  // namespace PizzaGame::Controllers
