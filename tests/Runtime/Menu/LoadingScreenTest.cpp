/*
 * Runs the loading screen's timed show and hide with frames stepped by hand, so a wait is measured
 * in frames. Show switches the overlay on before it waits, while hide switches it off after its
 * wait, so a hide cancelled during the wait leaves the overlay on. The fixture builds a bare
 * screen for each test, with an overlay root that starts switched off.
 */
#include "Runtime/Menu/LoadingScreen.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::Menu {
namespace {

struct LoadingScreenTest : ::testing::Test {
    engine::testing::FrameDriver driver;
    LoadingScreen* screen = nullptr;

    void SetUp() override {
        screen = engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>();
        screen->_root = engine::GameObject::Create("Overlay", screen->transform());
        screen->_root->SetActive(false);
    }
    // Frames until the task ends (at most 60).
    int FramesUntilDone(const engine::Task<>& task) {
        int frames = 0;
        // The bound keeps a task that does not end from hanging the run.
        while (!task.IsCompleted() && frames < 60) {
            driver.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(LoadingScreenTest, ShowTurnsTheOverlayOnAtOnceAndEndsAfterThreeTenthsOfASecond) {
    engine::Task<> show = screen->ShowAsync({});
    EXPECT_TRUE(screen->IsShown());
    const int frames = FramesUntilDone(show);
    // Steps are 1/60 s, so 0.3 s is 18 frames; one more is allowed for rounding in the summed
    // time.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 19);
    EXPECT_TRUE(screen->IsShown());
}

TEST_F(LoadingScreenTest, HideKeepsTheOverlayOnForThreeTenthsThenTurnsItOff) {
    screen->_root->SetActive(true);
    engine::Task<> hide = screen->HideAsync({});
    // 17 steps are about 0.283 s, just short of the 0.3 s wait.
    driver.Step(17);
    EXPECT_TRUE(screen->IsShown());
    FramesUntilDone(hide);
    EXPECT_FALSE(screen->IsShown());
}

TEST_F(LoadingScreenTest, ACancelledHideKeepsTheOverlayOn) {
    screen->_root->SetActive(true);
    engine::CancellationTokenSource source;
    engine::Task<> hide = screen->HideAsync(source.Token());
    driver.Step(5);
    source.Cancel();
    EXPECT_TRUE(hide.IsCanceled());
    // 30 steps are 0.5 s, so a switch-off that had survived the cancel would have come by now.
    driver.Step(30);
    EXPECT_TRUE(screen->IsShown());
}

TEST_F(LoadingScreenTest, DestroyingTheScreenEndsItsWaitWithoutTouchingIt) {
    engine::Task<> hide = screen->HideAsync({});
    engine::Object::Destroy(screen->gameObject());
    driver.Step();
    EXPECT_TRUE(hide.IsCanceled());
    driver.Step(30);  // nothing resumes into the destroyed screen
}

}  // namespace
}  // namespace PizzaGame::Menu
