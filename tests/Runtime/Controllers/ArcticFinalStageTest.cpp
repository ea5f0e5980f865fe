// The ice cream's final stage on the content's gameplay scene, played through the
// screen: the spoon phase (its hint, its buttons, the skip), the decoration that
// starts once, and the serving on the plate.
#include "Runtime/Controllers/ArcticFinalStage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Controllers/LastStageScene.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "hints/Runtime/Views/HintView.h"
#include "stages/final/FinalStageContent.h"
#include "stages/icecream/IceCreamFinalContent.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using engine::testing::TouchDriver;
using Testing::LastStageScene;

// The members build on each other in order: the fingers use the driver and the scene uses the
// fingers. The accessors dereference objects of the loaded scene, so the tests call
// ReachSpoonPhase before using them.
class IceCreamFinalTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    TouchDriver fingers{driver};
    LastStageScene scene{fingers, PizzaKind::Arctic};

    // Casting to a reference throws if the scene made another kind of stage, so a wrong setup
    // fails at once.
    ArcticFinalStage& Stage() const { return dynamic_cast<ArcticFinalStage&>(scene.Stage()); }
    Views::SauceStage::SauceStageSpoon& Spoon() const { return *Stage().ArcticView()->SpoonView(); }
    Views::SauceStage::SauceStagePizza& Scoops() const { return *Stage().WaffleSauce(); }
    engine::Vector3 WaffleAt() const { return Stage().ArcticView()->PizzaView()->transform()->position(); }
    engine::Vector3 BowlAt() const { return Stage().ArcticView()->BowlView()->transform()->position(); }

    void ReachSpoonPhase() {
        scene.LoadGameplay();
        // The waffle is tested first because the stage creates it on the way; the skip button
        // becoming usable then marks the phase as ready for input.
        driver.RunUntil([this] { return Stage().WaffleSauce() && scene.Skip().Value->interactable; }, 300,
                        "the spoon phase");
    }
    // Leaves the finger down, so BringSpoonEndTo can follow, and Release has to end the hold.
    void HoldSpoon() {
        finger_ = TouchDriver::ToScreen(Spoon().Grip()->transform()->position());
        fingers.Press(0, finger_);
        fingers.Step();
    }
    // Moves the finger by the distance the spoon's end still has to go, since the grip and the end
    // are apart. With the finger at (100, 100), the end at (130, 160) and the target at (400,
    // 200), the finger goes to (370, 140).
    void BringSpoonEndTo(const engine::Vector3& world) {
        const engine::Vector2 end = TouchDriver::ToScreen(Spoon()._filledCollider->transform()->position());
        finger_ = finger_ + TouchDriver::ToScreen(world) - end;
        // The way is covered in small steps, as a real drag would be, and the extra frames let the
        // spoon arrive and fill or empty.
        fingers.MoveInSteps(0, finger_, 15);
        fingers.Step(20);
    }
    void Release() {
        fingers.Release(0);
        fingers.Step();
    }
    // Waits until the hint hand has come within half a unit of `world`.
    bool HandReaches(const engine::Vector3& world) {
        return driver.RunUntil(
            [&] {
                for (auto* hand : engine::Object::FindObjectsOfType<Hints::Views::HintView>(false))
                    if ((hand->transform()->position() - world).magnitude() < 0.5f) return true;
                return false;
            },
            900, "the hint hand");
    }

    // Screen position of finger 0, set by HoldSpoon and carried along by each move; it has no
    // useful value before that.
    engine::Vector2 finger_;
};

TEST_F(IceCreamFinalTest, TheSpoonHintLeadsToTheWaffleWhenTheSpoonIsFullElseToTheBowl) {
    ReachSpoonPhase();
    HoldSpoon();
    BringSpoonEndTo(BowlAt());
    EXPECT_FALSE(scene.Home().Button->interactable) << "home and skip wait while the spoon is held";
    EXPECT_FALSE(scene.Skip().Value->interactable);
    // A fatal check, because the hint expected below depends on the spoon being full.
    ASSERT_TRUE(Spoon().IsSpoonFilled());
    Release();
    EXPECT_TRUE(scene.Home().Button->interactable);
    EXPECT_TRUE(HandReaches(WaffleAt()));

    HoldSpoon();
    // The same hold and release with an emptied spoon must turn the hint round, from the waffle to
    // the bowl.
    BringSpoonEndTo(WaffleAt());
    ASSERT_FALSE(Spoon().IsSpoonFilled());
    Release();
    EXPECT_FALSE(Stage().DecorationStarted()) << "one scoop of three";
    EXPECT_TRUE(HandReaches(BowlAt()));
}

TEST_F(IceCreamFinalTest, TheFullWaffleStartsTheDecorationAndTheSpoonAndBowlLeave) {
    ReachSpoonPhase();
    HoldSpoon();
    // All scoops are made in one hold, and the start of the decoration is checked after the
    // release.
    for (int i = 0; i < Content::IceCream::WaffleScoops; ++i) {
        BringSpoonEndTo(BowlAt());
        BringSpoonEndTo(WaffleAt());
    }
    Release();
    EXPECT_TRUE(Stage().DecorationStarted());
    ASSERT_TRUE(scene.RunUntilDecorating());
    EXPECT_FALSE(Spoon().Grip()->enabled()) << "the spoon can no longer be taken";
    // Read after the wait for the decoration, when the bowl has finished moving out to x = -14.
    EXPECT_NEAR(BowlAt().x, -14.0f, 1e-3f);
    EXPECT_FALSE(scene.Skip().gameObject()->activeSelf());
    EXPECT_EQ(scene.reports, 0);
}

TEST_F(IceCreamFinalTest, SkipFillsTheWaffleAndStartsTheDecorationOnceWithoutAReport) {
    ReachSpoonPhase();
    // The click handler is invoked directly, so the skip does not depend on where the button is on
    // the screen.
    scene.Skip().Value->onClick.Invoke();
    EXPECT_TRUE(Scoops().CheeseStatesCount() == 0 && Scoops()._sauceFillStages.back()->activeSelf())
        << "the full ice cream at once";
    EXPECT_TRUE(Stage().DecorationStarted());
    // Called by hand to reproduce a release arriving when the skip has already started the
    // decoration. A second start would add another set of toppings, which the count below would
    // show.
    Stage().OnSpoonDragComplete(true);  // a full waffle's release right after the skip
    ASSERT_TRUE(scene.RunUntilDecorating());
    EXPECT_EQ(Stage().IngredientsViews().size(), Stage().Bundle()->FinalDecorElements.size())
        << "one set of toppings";
    EXPECT_EQ(scene.reports, 0);
    EXPECT_FALSE(scene.Skip().gameObject()->activeSelf());
}

TEST_F(IceCreamFinalTest, ServedOnThePlateItReportsOnceAndTheEndPanelFollowsAfterItsDelay) {
    ReachSpoonPhase();
    scene.Skip().Value->onClick.Invoke();
    ASSERT_TRUE(scene.RunUntilDecorating());
    // One topping is placed before moving on to the second panel, whose own arrival is then waited
    // for.
    scene.DragTopping(0, scene.PizzaScreen());
    fingers.Step(10);
    scene.Buttons().NextButton()->onClick.Invoke();
    scene.RunUntilDecorating();
    // The result is dropped on purpose: clips played so far are set aside, so the later call
    // covers the serving.
    Testing::PlayedClips();
    scene.Buttons().BakeButton()->onClick.Invoke();
    ASSERT_TRUE(scene.RunUntilServed());
    // Taken as soon as the pizza is served, as the starting point for measuring the end panel's
    // delay.
    const int servedFrame = driver.frame();
    const auto clips = Testing::PlayedClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "PizzaBaking"), 0) << "no oven for the ice cream";
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "PizzaCutting"), 4);
    EXPECT_NEAR(Stage().ArcticView()->PizzaView()->transform()->position().magnitude(), 0.0f, 1e-3f);
    ASSERT_TRUE(scene.RunUntilEndPanel());
    // Frames times the step give seconds: at a step of 0.02 s, 325 frames would make 6.5 s. The
    // tolerance absorbs the rounding to whole frames.
    EXPECT_NEAR((driver.frame() - servedFrame) * driver.step(), Stage().Bundle()->WaitTiShowEndGamePanelDelay, 0.05f);
    EXPECT_EQ(scene.reports, 1);
}

TEST_F(IceCreamFinalTest, AToppingDragHoldsHomeAndNextAndTheSceneEndTakesTheConditionAway) {
    ArcticFinalStage fresh;
    // Disposal must cope with a stage that has no views or buttons yet.
    fresh.CustomDispose();  // never initialised: nothing to release
    EXPECT_FALSE(fresh.IsInitialized());

    ReachSpoonPhase();
    scene.Skip().Value->onClick.Invoke();
    ASSERT_TRUE(scene.RunUntilDecorating());
    // The point is kept because the second drag below starts from the same place, after the
    // release has let the topping go.
    const engine::Vector2 from = scene.ToppingScreen(0);
    fingers.Press(0, from);
    fingers.MoveInSteps(0, from + engine::Vector2(-200.0f, 0.0f), 10);
    EXPECT_FALSE(scene.Home().CheckConditions()) << "home waits while a topping is dragged";
    // Invoking the handler directly gets past the button's own state, so it is the stage that has
    // to refuse the second panel.
    scene.Buttons().NextButton()->onClick.Invoke();
    EXPECT_FALSE(Stage().IsSecondPanelState()) << "and so does next";
    fingers.Release(0);
    fingers.Step(2);
    EXPECT_TRUE(scene.Home().CheckConditions());

    fingers.Press(0, from);
    fingers.MoveInSteps(0, from + engine::Vector2(-200.0f, 0.0f), 10);
    // The scene goes away in the middle of a drag, with the finger still down. If the stage left
    // its condition on the home button, that button would stay blocked.
    scene.UnloadGameplay();
    EXPECT_TRUE(scene.Home().CheckConditions()) << "the stage's condition left with the scene";
    fingers.Release(0);
}

}  // namespace
}  // namespace PizzaGame::Controllers
