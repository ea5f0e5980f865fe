/*
 * Scripts finger presses and releases and checks two things the tracker holds separately: the id
 * of the finger that touched last, which outlives that finger, and the per-touch records, which do
 * not.
 */
#include "Runtime/Utils/LastTouchIdentifier.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"

namespace PizzaGame::Utils {
namespace {

class LastTouchIdentifierTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so the tracker component already exists when the
    // statics are reset.
    LastTouchIdentifierTest() { OstrelCore::Utils::Reusable::SceneSingletonStatics::ResetForTests(); }
    ~LastTouchIdentifierTest() override { OstrelCore::Utils::Reusable::SceneSingletonStatics::ResetForTests(); }

    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    LastTouchIdentifier* tracker = engine::GameObject::Create("tracker")->AddComponent<LastTouchIdentifier>();
};

TEST_F(LastTouchIdentifierTest, TheNewestFingerStaysTheLastUntilAnotherTouches) {
    EXPECT_EQ(tracker->LastTouchIndex(), 0);
    fingers.Press(3, {100, 100});
    driver.Step();
    EXPECT_EQ(tracker->LastTouchIndex(), 3);
    fingers.Press(5, {200, 100});
    driver.Step();
    EXPECT_EQ(tracker->LastTouchIndex(), 5);

    fingers.Release(5);
    driver.Step(2);
    EXPECT_EQ(tracker->LastTouchIndex(), 5) << "a lifted finger stays the last one";
    engine::Touch lifted;
    lifted.fingerId = 5;
    EXPECT_FALSE(tracker->Contains(lifted)) << "but its record is gone";
    // GetTouch takes a position among the current touches, not a finger id: with 5 lifted,
    // position 0 is finger 3, pressed at (100, 100).
    ASSERT_TRUE(tracker->Contains(engine::Input::GetTouch(0)));
    EXPECT_EQ(tracker->Get(engine::Input::GetTouch(0))->CurrentTouch.position, engine::Vector2(100, 100));

    fingers.Press(1, {300, 100});
    driver.Step();
    EXPECT_EQ(tracker->LastTouchIndex(), 1);
}

}  // namespace
}  // namespace PizzaGame::Utils
