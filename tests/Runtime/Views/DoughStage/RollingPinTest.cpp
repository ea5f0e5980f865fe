// The rolling pin on the frame loop, driven by fingers: it follows only in y and
// within its bounds, stretches its roller, rocks to each side in turn, eases on
// after the lift, takes one finger at a time, and keeps the hint facade's drag
// count balanced.
#include "Runtime/Views/DoughStage/RollingPin.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/HInt/HintModel.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Utils/GameplayTestScene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "hints/HintsTestKit.h"

namespace PizzaGame::Views::DoughStage {
namespace {

using engine::Vector2;
using engine::Vector3;
using PizzaGame::Testing::ScreenOf;

// The drag bounds are world heights. One world unit is 100 screen pixels in these tests, so the
// pin can travel 400 pixels while a finger can go much further.
constexpr float Lower = -2.0f;
constexpr float Upper = 2.0f;
const Vector2 RollerSize{4.0f, 0.8f};
// The roller's height with the pin at Upper; at Lower it is back to RollerSize.y, so it ranges
// from 0.8 to 1.2 while its width stays 4.
constexpr float OffsetValue = 1.2f;

// Each test gets a new pin, wired to a real hint container and touched only through simulated
// fingers. The listeners added in MakePin turn the pin's events into counters, a pixel sum and a
// list of moving states, which the tests compare with the pin's position. Members are initialised
// in the order they are declared and build on each other, so that order matters.
class RollingPinTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    std::unique_ptr<Configs::VisualPizzaConfig> config = Testing::MakeVisualConfig(24.0f);
    MainCameraHolder* camera = Testing::MakeMainCamera();
    // The callback reads config and camera, so both must be declared above this member. The pin is
    // injected from this container and therefore has to come below it.
    HintsTest::HintsScope hints{{}, [this](engine::ContainerBuilder& builder) {
                                    Testing::RegisterToolServices(builder, config.get(), camera);
                                }};
    std::shared_ptr<HInt::ProxyPizzaHintService> facade = hints.Container().Resolve<HInt::ProxyPizzaHintService>();
    RollingPin* pin = MakePin();
    int ends = 0;
    int begins = 0;
    float draggedY = 0.0f;  // vertical finger movement passed on, pixels
    // True is recorded when the pin starts to move and false when it comes to rest, so a whole
    // drag leaves {true, false}.
    std::vector<bool> states;

    // A pin at the origin, 6 × 1 units, with a stretchable roller, its collider on.
    RollingPin* MakePin() {
        engine::GameObject* object = engine::GameObject::Create("RollingPin");
        object->SetActive(false);  // set up before it wakes, as a template is
        auto* collider = object->AddComponent<engine::BoxCollider2D>();
        collider->size = {6.0f, 1.0f};
        engine::GameObject* roller = engine::GameObject::Create("Roller", object->transform());
        auto* sprite = roller->AddComponent<engine::SpriteRenderer>();
        sprite->SetDrawMode(engine::SpriteDrawMode::Tiled);
        // The stretching is measured on this sprite size, which RollerHeight reads, and not on the
        // roller's transform scale.
        sprite->SetSize(RollerSize);

        auto* made = object->AddComponent<RollingPin>();
        made->_collider2D = collider;
        made->_rollerSpriteRenderer = sprite;
        made->_lowerDragBound = Lower;
        made->_upperDragBound = Upper;
        made->_offsetValue = OffsetValue;
        made->_rotationSpeed = 10.0f;
        made->_rotationBounds = {15.0f, 25.0f};
        // Fields and injected services must be in place before SetActive(true) wakes the pin.
        hints.Container().Inject(made);
        object->SetActive(true);
        EXPECT_FALSE(collider->enabled()) << "it wakes with its collider off";
        // Waking turned the collider off, so without this call no finger would reach the pin in
        // any test.
        made->SetActiveCollider(true);
        // These listeners write to members declared after pin, which are not initialised yet while
        // MakePin runs. They may only be registered here; nothing in this function may raise the
        // events once they are added.
        made->EndDrag.Add([this] { ++ends; });
        made->BeginDrag.Add([this] { ++begins; });
        made->OnDragEvent.Add([this](RollingPin::PointerData pointer) { draggedY += pointer->delta.y; });
        made->DragStateDeterminator().DragStateChanged.Add([this](bool moving) { states.push_back(moving); });
        return made;
    }

    int DraggedObjects() { return facade->Model()->DraggingObjectCount(); }
    float RollerHeight() const { return pin->_rollerSpriteRenderer->size().y; }
};

TEST_F(RollingPinTest, FollowsTheFingerOnlyInYWithinItsBoundsAndStretchesItsRoller) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    // The target is 8 units up, four times the upper bound, so the pin can only end at 2 if its
    // position is clamped. The 60 steps that follow give it time to ease there.
    fingers.MoveInSteps(0, ScreenOf({3.0f, 8.0f, 0}), 10);  // far up and to the side
    driver.Step(60);
    EXPECT_FLOAT_EQ(pin->transform()->position().x, 0.0f) << "the pin never moves sideways";
    EXPECT_NEAR(pin->transform()->position().y, Upper, 1e-3f);
    EXPECT_FLOAT_EQ(RollerHeight(), OffsetValue) << "the roller is tallest at the upper bound";
    EXPECT_FLOAT_EQ(pin->_rollerSpriteRenderer->size().x, RollerSize.x);

    fingers.MoveInSteps(0, ScreenOf({3.0f, -8.0f, 0}), 10);
    driver.Step(60);
    EXPECT_NEAR(pin->transform()->position().y, Lower, 1e-3f);
    EXPECT_FLOAT_EQ(RollerHeight(), RollerSize.y) << "and at its initial height at the lower bound";
    // The sum is taken from the finger, not from the clamped pin: up 8 units is +800 pixels, then
    // down 16 units is -1600, which leaves -800.
    EXPECT_FLOAT_EQ(draggedY, -800.0f) << "every move of the finger is passed on";
    EXPECT_NE(pin->transform()->rotation(), engine::Quaternion::identity) << "it rocks while it is moved";
}

TEST_F(RollingPinTest, EachWobbleRocksItToTheOtherSideFirstClockwiseWithinItsBounds) {
    // At the fixture's speed of 10 a tilt could take several events to reach its target, and the
    // values in between would be recorded as tilts of their own.
    pin->_rotationSpeed = 120.0f;  // each drag event reaches the target it aims at
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    std::vector<float> tilts;  // degrees about the view axis (counter-clockwise positive), each new one
    // Twelve moves of 0.1 end at 1.2 units, below the upper bound, so the pin is never held at its
    // limit while it rocks.
    for (int step = 1; step <= 12; ++step) {
        fingers.Move(0, ScreenOf({0, 0.1f * static_cast<float>(step), 0}));
        driver.Step();
        float tilt = pin->transform()->eulerAngles().z;
        // Euler angles run from 0 to 360, so a clockwise tilt of 20 degrees reads as 340 and
        // becomes -20 here.
        if (tilt > 180.0f) tilt -= 360.0f;
        if (tilt != 0.0f && (tilts.empty() || tilt != tilts.back())) tilts.push_back(tilt);
    }
    ASSERT_GE(tilts.size(), 6u);
    for (std::size_t i = 0; i < tilts.size(); ++i) {
        // Even entries must be negative (clockwise) and odd ones positive, which checks both the
        // first direction and the strict alternation.
        EXPECT_EQ(tilts[i] < 0.0f, i % 2 == 0) << "tilt " << i << " of " << ::testing::PrintToString(tilts);
        EXPECT_GE(std::fabs(tilts[i]), 15.0f - 1e-3f);
        EXPECT_LE(std::fabs(tilts[i]), 25.0f + 1e-3f);
    }
}

TEST_F(RollingPinTest, AfterTheLiftItEasesToTheLastFingerHeightAndThenReportsRestOnce) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.MoveInSteps(0, ScreenOf({0, 1.5f, 0}), 3);
    fingers.Release(0);
    driver.Step();
    EXPECT_EQ(ends, 1);
    // The end of the drag is raised at the lift, while the pin is still short of 1.5. Rest is a
    // separate, later event, so code that needs a still pin must wait for the state change and not
    // for EndDrag.
    EXPECT_LT(pin->transform()->position().y, 1.4f) << "still on its way";
    EXPECT_EQ(states, std::vector<bool>{true});

    driver.Step(60);
    // The tolerance accepts a pin that comes to rest about a hundredth of a unit short of its
    // target.
    EXPECT_NEAR(pin->transform()->position().y, 1.5f, 0.011f);
    EXPECT_EQ(states, (std::vector<bool>{true, false})) << "rest reported once";
    EXPECT_EQ(DraggedObjects(), 0);
}

TEST_F(RollingPinTest, ASecondFingerIsIgnoredUntilTheFirstLiftsThenFollowedWithoutANewDragStart) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    // At x = 2 this finger is still on the pin, whose half width is 3, so it is ignored because
    // the pin is taken and not because it misses.
    fingers.Press(1, ScreenOf({2.0f, 0, 0}));
    driver.Step();
    fingers.MoveInSteps(0, ScreenOf({0, 0.5f, 0}), 5);
    fingers.MoveInSteps(1, ScreenOf({2.0f, -1.5f, 0}), 5);
    driver.Step(60);
    EXPECT_NEAR(pin->transform()->position().y, 0.5f, 0.011f) << "the second finger does not move the pin";
    // Only the first finger's 0.5 units count, as 50 pixels; the second finger's 1.5 units down
    // are not passed on.
    EXPECT_FLOAT_EQ(draggedY, 50.0f);

    fingers.Release(0);
    driver.Step();
    EXPECT_EQ(ends, 0) << "a finger is still on the pin";
    fingers.MoveInSteps(1, ScreenOf({2.0f, -1.0f, 0}), 5);
    driver.Step(60);
    // The pin goes to the finger's own height. Had it only added the finger's movement since the
    // takeover, from -1.5 to -1.0, it would have ended at 1.0.
    EXPECT_NEAR(pin->transform()->position().y, -1.0f, 0.011f) << "the second finger took over";
    EXPECT_EQ(begins, 1) << "without a new drag start";
    // The takeover neither ends nor restarts the drag for the hints: the count stays at 1 until
    // the last finger lifts.
    EXPECT_EQ(DraggedObjects(), 1);

    fingers.Release(1);
    driver.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(DraggedObjects(), 0);
}

TEST_F(RollingPinTest, WithItsColliderOffOrOnceNotDraggableItIgnoresFingersButTheDragStillEndsForTheHints) {
    pin->SetActiveCollider(false);
    fingers.Drag(ScreenOf({0, 0, 0}), ScreenOf({0, 1.0f, 0}), 5);
    driver.Step(30);
    EXPECT_EQ(draggedY, 0.0f);
    EXPECT_FLOAT_EQ(pin->transform()->position().y, 0.0f);

    // The stage ends (a skip) while the pin is dragged: no end of drag for the
    // stage, but the hint facade hears the drag end, so hints go on later.
    pin->SetActiveCollider(true);
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.MoveInSteps(0, ScreenOf({0, 1.0f, 0}), 4);
    EXPECT_EQ(DraggedObjects(), 1);
    pin->CanBeDragged = false;
    // The height is read back because the pin may still be easing towards 1.0 when dragging is
    // switched off.
    const float y = pin->transform()->position().y;
    fingers.MoveInSteps(0, ScreenOf({0, -1.5f, 0}), 4);
    driver.Step(10);
    EXPECT_FLOAT_EQ(pin->transform()->position().y, y) << "it stays where it was";
    fingers.Release(0);
    driver.Step();
    // The two results differ on purpose: EndDrag stays silent for the stage, while the hint count
    // still returns to 0. A count left at 1 would show the hints a drag that never ends.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(DraggedObjects(), 0);
}

}  // namespace
}  // namespace PizzaGame::Views::DoughStage
