/*
 * Drives a simulated finger through whole frames and checks what a behaviour sees of it. The touch
 * driver advances the frame driver it was given, and in those frames a logging behaviour turns the
 * touches it reads from the input into text. The tests compare the complete list of entries, so a
 * missing, doubled or reordered phase fails as well as a wrong position.
 */
#include "engine/testing/TouchDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/VectorAssertions.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Writes what finger 0 does in each Update, and the focus and pause it is told.
class FingerLog : public MonoBehaviour {
public:
    std::vector<std::string> lines;
    void Update() override {
        for (const Touch& t : Input::touches()) {
            // Indexed by the phase's number, so the order must match the enum.
            static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            lines.push_back(std::string(names[static_cast<int>(t.phase)]) + " " + std::to_string(int(t.position.x)) +
                            "," + std::to_string(int(t.position.y)));
        }
    }
    void OnApplicationFocus(bool focus) override { lines.push_back(focus ? "focus" : "no focus"); }
    void OnApplicationPause(bool paused) override { lines.push_back(paused ? "paused" : "resumed"); }
};

class TouchDrivers : public ::testing::Test {
protected:
    FrameDriver driver;
    // Holds on to the driver above, which must therefore be declared, and so built, first.
    TouchDriver fingers{driver};
    FingerLog* log = GameObject::Create("log")->AddComponent<FingerLog>();
};

TEST_F(TouchDrivers, TapHoldsForItsFramesAndEndsInTheNext) {
    int before = driver.frame();
    fingers.Tap({10, 20}, 3);
    // Three frames held plus the one that reports the end.
    EXPECT_EQ(driver.frame() - before, 4);
    EXPECT_THAT(log->lines, ElementsAre("Began 10,20", "Stationary 10,20", "Stationary 10,20", "Ended 10,20"));
}

TEST_F(TouchDrivers, DragMovesInEqualStepsOfOneFrame) {
    int before = driver.frame();
    fingers.Drag({0, 0}, {100, 40}, 4);
    // One frame to begin, four moves of (25, 10) and one to end.
    EXPECT_EQ(driver.frame() - before, 6);
    EXPECT_THAT(log->lines, ElementsAre("Began 0,0", "Moved 25,10", "Moved 50,20", "Moved 75,30", "Moved 100,40",
                                        "Ended 100,40"));
}

TEST_F(TouchDrivers, WorldPointsGoThroughTheMainCamera) {
    GameObject* go = GameObject::Create("camera");
    go->tag = Camera::MainCameraTag;
    go->transform()->SetPosition({0, 0, -10});
    go->AddComponent<Camera>()->orthographicSize = 5.4f;
    // The view is 10.8 units high on 1080 pixels, 100 pixels a unit, so from the centre (960, 540)
    // x is 960 + 100 and y is 540 - 200.
    EXPECT_TRUE(Near(TouchDriver::ToScreen({1, -2, 0}), {1060, 340}, 1e-3f));
    fingers.TapWorld({1, -2, 0});
    EXPECT_THAT(log->lines, ElementsAre("Began 1060,340", "Ended 1060,340"));
}

TEST_F(TouchDrivers, FocusAndPauseReachBehaviours) {
    fingers.Pause(true);
    fingers.Focus(false);
    fingers.Focus(true);
    fingers.Pause(false);
    EXPECT_THAT(log->lines, ElementsAre("paused", "no focus", "focus", "resumed"));
}

TEST_F(TouchDrivers, PositionAfterComparesTheWorldPositionAfterTheFrames) {
    struct Mover : MonoBehaviour {
        void Update() override { transform()->Translate({1, 0, 0}); }
    };
    Transform* moving = GameObject::Create("mover")->AddComponent<Mover>()->transform();
    EXPECT_TRUE(PositionAfter(driver, 3, moving, {3, 0, 0}));
    EXPECT_FALSE(PositionAfter(driver, 1, moving, {3, 0, 0}));
    Object::Destroy(moving->gameObject());
    // An unharmed mover would be at x = 5 after this fifth frame, so only the destruction makes
    // the comparison fail.
    EXPECT_FALSE(PositionAfter(driver, 1, moving, {5, 0, 0})) << "a destroyed transform fails";
}

}  // namespace
}  // namespace engine::testing
