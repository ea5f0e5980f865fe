/*
 * Checks what the static Input interface reports frame by frame for simulated fingers and a
 * simulated mouse. Changes are queued between frames and become visible in the next step, so each
 * test alternates between queuing, stepping and reading. The main rules are that a press and its
 * lift are never merged into one frame, that a lifted finger stays listed for one last frame, and
 * that the first finger also acts as mouse button 0 unless this is switched off. Since the state
 * is static, the last test makes sure that a new driver starts from the defaults.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/input/SimulatedInput.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"

namespace engine::testing {
namespace {

class InputFrames : public ::testing::Test {
protected:
    FrameDriver driver;
    TouchDriver fingers{driver};

    // Returns the single touch of the current frame. The count check does not stop the test, but
    // with an empty list GetTouch throws, so no made-up touch is returned.
    static Touch Only() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::GetTouch(0);
    }
};

TEST_F(InputFrames, FingerGoesThroughBeganMovedStationaryEndedThenLeavesTheList) {
    fingers.Press(3, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0) << "a press shows in the next frame";
    driver.Step();
    Touch t = Only();
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(10, 20));
    EXPECT_EQ(t.deltaPosition, Vector2::zero);

    fingers.Move(3, {15, 22});
    driver.Step();
    t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The delta is measured from the previous frame: (15, 22) minus (10, 20).
    EXPECT_EQ(t.deltaPosition, Vector2(5, 2));

    driver.Step();
    t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2::zero);

    fingers.Move(3, {20, 22});
    // A move and a release queued together share one frame: the touch goes straight to Ended and
    // still carries the move's delta of (5, 0).
    fingers.Release(3);
    driver.Step();
    t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Ended) << "the last move comes with the release";
    EXPECT_EQ(t.position, Vector2(20, 22));
    EXPECT_EQ(t.deltaPosition, Vector2(5, 0));

    driver.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, PressAndLiftQueuedInOneGapAreNotLost) {
    struct Case {
        bool cancel;
        TouchPhase last;
    };
    // Began and the lift must be seen in separate frames, so one gap is spread over two steps. The
    // third step empties the list, which lets the next case press finger 0 again.
    for (Case c : {Case{false, TouchPhase::Ended}, Case{true, TouchPhase::Canceled}}) {
        fingers.Press(0, {1, 1});
        if (c.cancel) fingers.Cancel(0);
        else fingers.Release(0);
        driver.Step();
        EXPECT_EQ(Only().phase, TouchPhase::Began);
        driver.Step();
        EXPECT_EQ(Only().phase, c.last);
        driver.Step();
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(InputFrames, TouchesAreListedInTheOrderTheirFingersWentDown) {
    fingers.Press(7, {0, 0});
    // Queued in the same gap as finger 7, so both appear in one frame and the queue order decides,
    // not the id.
    fingers.Press(2, {0, 0});
    driver.Step();
    fingers.Press(5, {0, 0});
    driver.Step();
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 5);
    EXPECT_EQ(Input::touches().size(), 3u);
}

TEST_F(InputFrames, GetTouchOutsideTheListThrows) {
    EXPECT_THROW(Input::GetTouch(0), ArgumentException);
    fingers.Press(0, {0, 0});
    driver.Step();
    EXPECT_NO_THROW(Input::GetTouch(0));
    // With one touch, index 1 is the first one past the end.
    EXPECT_THROW(Input::GetTouch(1), ArgumentException);
    EXPECT_THROW(Input::GetTouch(-1), ArgumentException);
}

TEST_F(InputFrames, MouseButtonZeroFollowsThePrimaryFingerOnly) {
    fingers.Press(4, {30, 40});
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(30, 40));

    fingers.Press(9, {90, 90});
    // Finger 4 was down first and is the primary one, so the mouse follows it to (35, 40) and
    // ignores finger 9 at (90, 90).
    fingers.Move(4, {35, 40});
    driver.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a second finger presses nothing";
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(35, 40));

    fingers.Release(4);
    // Finger 9 is still held here, but the primary role does not pass on, so the button reads as
    // up.
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0)) << "finger 9 never became primary";
    driver.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(35, 40)) << "the position stays where the finger left";
}

TEST_F(InputFrames, WithoutEmulationFingersLeaveTheMouseAlone) {
    Input::SetSimulateMouseWithTouches(false);
    fingers.Press(0, {30, 40});
    driver.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2::zero);
}

// The mouse follows the same rule as a finger: a press and release in one gap are spread over two
// frames, so neither edge is lost.
TEST_F(InputFrames, SimulatedMouseClickInOneGapIsDownInOneFrameAndUpInTheNext) {
    fingers.MousePress({5, 6});
    fingers.MouseRelease();
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(5, 6));
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse makes no touches";
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "unknown buttons read as up";
}

TEST_F(InputFrames, MisusedFingersAreLoggedAndIgnored) {
    driver.logs().ExpectErrors();
    fingers.Press(1, {0, 0});
    fingers.Press(1, {5, 5});
    SimulatedInput::MoveTouch(2, {1, 1});
    SimulatedInput::ReleaseTouch(2);
    driver.Step();
    // The three errors are the second press of finger 1 and the move and the release of finger 2,
    // which was never down. The ignored press also leaves finger 1 at (0, 0).
    EXPECT_EQ(driver.logs().Count(LogType::Error), 3);
    EXPECT_EQ(Only().position, Vector2(0, 0));
}

// Uses no fixture because it needs two drivers whose lifetimes do not overlap: the inner scope
// destroys the first before the second is created.
TEST(InputReset, AFreshEngineHasNoFingersDownAndDefaultSettings) {
    {
        FrameDriver first;
        // Deliberately never released, so a finger left down would show in the second engine.
        SimulatedInput::PressTouch(0, {1, 1});
        Input::SetPointerDevice(PointerDevice::Touchscreen);
        Input::SetSimulateMouseWithTouches(false);
        first.Step();
    }
    FrameDriver second;
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(SimulatedInput::IsTouchDown(0));
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_FALSE(Input::touchSupported());
    EXPECT_TRUE(Input::simulateMouseWithTouches());
}

}  // namespace
}  // namespace engine::testing
