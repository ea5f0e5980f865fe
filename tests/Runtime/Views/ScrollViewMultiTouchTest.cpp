/*
 * Drives a scroll panel with simulated fingers, frame by frame, and checks how far its strip moves
 * and which values its Scrolling event raises. The fixture builds the panel, sets the device to a
 * handheld and collects the event's values in a vector; tests then press, move and release through
 * the touch driver. A move or lift is checked after a frame has been stepped, because the panel
 * reacts to input during the frame. The last test hands pointer data to the panel directly and
 * needs no frames.
 */
#include "Runtime/Views/ScrollViewMultiTouch.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Views/IngredientMultitouch.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::Extesion {
namespace {

using engine::Vector2;
using ::testing::ElementsAre;

// With both anchors and the pivot at zero, the position is the lower left corner measured from the
// parent's lower left corner, and the size delta is the plain size. The numbers in the tests can
// therefore be read as pixels.
engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, Vector2 position, Vector2 size) {
    auto* rect =
        static_cast<engine::RectTransform*>(engine::GameObject::Create<engine::RectTransform>(name, parent)->transform());
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot(Vector2::zero);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// An 800 × 400 panel at (100, 100) of an overlay canvas, over a 4000-pixel strip
// that scrolls sideways, on a phone.
class ScrollViewMultiTouchTest : public ::testing::Test {
protected:
    // The members are initialised in this order, and it matters: the fingers need the driver, and
    // the content is read from the scroll panel that MakeScroll has just built.
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    ScrollViewMultiTouch* scroll = MakeScroll();
    engine::RectTransform* content = scroll->content.get();
    std::vector<bool> scrolling;

    ScrollViewMultiTouchTest() {
        // The device type is set outside the fixture, so it is set again for each test; the
        // desktop test overrides it after this constructor has run.
        engine::SystemInfo::SetDeviceType(engine::DeviceType::Handheld);
        scroll->Scrolling.Add([this](bool value) { scrolling.push_back(value); });
    }

    // Static because it runs as a member initialiser, before the constructor's body, and needs
    // nothing of the fixture.
    static ScrollViewMultiTouch* MakeScroll() {
        engine::GameObject* ui = engine::GameObject::Create<engine::RectTransform>("ui");
        ui->AddComponent<engine::Canvas>()->UpdateRootRect();
        ui->AddComponent<engine::GraphicRaycaster>();
        engine::RectTransform* view = MakeRect("panel", ui->transform(), {100, 100}, {800, 400});
        view->gameObject()->AddComponent<engine::Image>();
        auto* panel = view->gameObject()->AddComponent<IngredientMultitouch>();
        panel->vertical = false;
        // Without inertia the strip stops with the fingers, and without limits it may go anywhere,
        // so its offset is exactly the sum of the moves.
        panel->inertia = false;
        panel->movementType = engine::ScrollRect::MovementType::Unrestricted;
        panel->content = MakeRect("strip", view, {0, 0}, {4000, 400});
        return panel;
    }
    float x() const { return content->anchoredPosition().x; }
};

TEST_F(ScrollViewMultiTouchTest, OneFingerScrollsAlongItsPathAndItsLiftEndsTheScrollOnce) {
    fingers.Press(0, {600, 300});
    driver.Step();
    fingers.MoveInSteps(0, {300, 300}, 5);
    // 300 pixels in 5 steps are 60 a step; four counted steps give 4 × -60 = -240.
    EXPECT_NEAR(x(), -240, 0.01f) << "the first 60-pixel step starts the drag; the next four move the strip";
    fingers.Release(0);
    driver.Step(2);
    EXPECT_THAT(scrolling, ElementsAre(true, false));
    EXPECT_EQ(scroll->RecordedFingerCount(), 0);
}

TEST_F(ScrollViewMultiTouchTest, TwoFingersScrollBySummedMovesAndOnlyTheLastLiftEndsTheScroll) {
    fingers.Press(0, {600, 300});
    fingers.Press(1, {700, 300});
    driver.Step();
    fingers.Move(0, {570, 300});
    fingers.Move(1, {670, 300});
    driver.Step();  // both drags begin
    float start = x();
    fingers.Move(0, {540, 300});
    fingers.Move(1, {640, 300});
    driver.Step();
    // Each finger moves -30 in the same frame, and the panel adds them up.
    EXPECT_NEAR(x() - start, -60, 0.01f) << "two fingers moving alike scroll twice as fast";

    fingers.Move(0, {510, 300});
    fingers.Move(1, {670, 300});
    driver.Step();
    // One finger goes from 540 to 510 and the other from 640 to 670: -30 + 30 = 0.
    EXPECT_NEAR(x() - start, -60, 0.01f) << "moves against each other cancel out";

    fingers.Release(0);
    driver.Step(2);
    // There is one true for each finger that began a drag, and no false while a finger is still
    // down.
    EXPECT_THAT(scrolling, ElementsAre(true, true)) << "the first lift ends nothing";
    float before = x();
    fingers.Move(1, {640, 300});
    driver.Step();
    EXPECT_NEAR(x() - before, -30, 0.01f) << "the scroll goes on with the other finger";

    fingers.Release(1);
    driver.Step(2);
    EXPECT_THAT(scrolling, ElementsAre(true, true, false));
}

TEST_F(ScrollViewMultiTouchTest, OnADesktopThePointerPassesUnchangedAndTheEndRaisesNothing) {
    engine::SystemInfo::SetDeviceType(engine::DeviceType::Desktop);
    fingers.Press(0, {600, 300});
    driver.Step();
    fingers.MoveInSteps(0, {300, 300}, 5);
    EXPECT_NEAR(x(), -240, 0.01f);
    fingers.Release(0);
    driver.Step(2);
    // The scroll distance equals the handheld one, but the list stays without the closing false.
    EXPECT_THAT(scrolling, ElementsAre(true));
}

// The pointers are compared by identity, so a second pointer neither replaces the first nor can
// release it; only the held one clears the slot and raises false.
TEST_F(ScrollViewMultiTouchTest, APanelKeepsTheFirstHandedOverPointerUntilThatOneIsReleased) {
    auto* panel = static_cast<IngredientMultitouch*>(scroll);
    auto first = std::make_shared<engine::PointerEventData>(engine::EventSystem::current());
    auto second = std::make_shared<engine::PointerEventData>(engine::EventSystem::current());
    panel->SetContinueDrag(first);
    panel->SetContinueDrag(second);
    EXPECT_EQ(panel->ContinueScrollingEventData(), first);
    panel->DisableScrollingEventData(second);
    EXPECT_EQ(panel->ContinueScrollingEventData(), first);
    EXPECT_TRUE(scrolling.empty());
    panel->DisableScrollingEventData(first);
    EXPECT_EQ(panel->ContinueScrollingEventData(), nullptr);
    EXPECT_THAT(scrolling, ElementsAre(false)) << "releasing it ends the panel's drag";
}

}  // namespace
}  // namespace PizzaGame::Extesion
