/*
 * Steps a loading overlay frame by frame and checks its two fades. The static
 * SetLoadingScreenState event shows or hides it: the group fades over 0.3 s, and the waiting image
 * follows with its own 0.3 s fade once 2 s have passed since the show. The tests interrupt these
 * at different moments, because a new state has to replace the fades still running. The frame
 * counts assume 60 frames a second, so 18 frames are 0.3 s.
 */
#include "utility-library/NativeStore/AppStoreLoadingScreen.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/RectTransform.h"
#include "utility-library/NativeStore/AppStoreHandler.h"

namespace OstrelCore::Utils::NativeStore {
namespace {

// The overlay as a scene authors it: the screen component on a root, the faded
// group and the waiting image below it. The root wakes after its fields are set.
struct OverlayFixture : testing::Test {
    OverlayFixture() {
        // The singleton state is static and outlives a test, so it is cleared before the new
        // screen wakes.
        Reusable::SceneSingletonStatics::ResetForTests();
        auto* root = engine::GameObject::Create<engine::RectTransform>("Overlay");
        root->SetActive(false);
        auto* groupObject = engine::GameObject::Create<engine::RectTransform>("Group", root->transform());
        group = groupObject->AddComponent<engine::CanvasGroup>();
        auto* imageObject = engine::GameObject::Create<engine::RectTransform>("Spinner", groupObject->transform());
        image = imageObject->AddComponent<engine::Image>();
        screen = root->AddComponent<AppStoreLoadingScreen>();
        screen->_canvasGroup = group;
        screen->_reloadImage = image;
        root->SetActive(true);
    }
    // The overlay leaves the static event when it is destroyed, before its singleton state is forgotten.
    ~OverlayFixture() override {
        engine::Application::Reset();
        Reusable::SceneSingletonStatics::ResetForTests();
    }

    // Looks at the group's object and not the root, because hiding switches off the group while
    // the screen component goes on listening.
    bool Shown() const { return group->gameObject()->activeSelf(); }

    engine::testing::FrameDriver driver;
    engine::CanvasGroup* group = nullptr;
    engine::Image* image = nullptr;
    AppStoreLoadingScreen* screen = nullptr;
};

TEST_F(OverlayFixture, ItIsHiddenFromTheStartAndShowsTheWaitingImageOnlyAfterTwoSeconds) {
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);

    AppStoreHandler::SetLoadingScreenState.Invoke(true);
    EXPECT_TRUE(Shown());
    driver.Step(18);  // 0.3 s
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // 18 + 101 = 119 frames, one short of the 120 that make 2 s.
    driver.Step(101);  // just under 2 s
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    // Frame 129 is 2.15 s, about half way through the image's fade.
    driver.Step(10);
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    driver.Step(9);  // 2.3 s
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(OverlayFixture, AHideDuringTheShowFadesFromWhereItStandsAndSwitchesTheOverlayOff) {
    AppStoreHandler::SetLoadingScreenState.Invoke(true);
    // Half of the 18-frame fade, so alpha is strictly between 0 and 1.
    driver.Step(9);
    const float halfway = group->alpha;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);

    AppStoreHandler::SetLoadingScreenState.Invoke(false);
    driver.Step();
    EXPECT_LT(group->alpha, halfway) << "the show fade no longer runs";
    EXPECT_TRUE(Shown());
    // With the step above this makes 18 frames: the hide takes the full 0.3 s even though it
    // started from a half-faded group.
    driver.Step(17);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(OverlayFixture, AHideWithinOnePointSevenSecondsOfTheShowKeepsTheWaitingImageOff) {
    AppStoreHandler::SetLoadingScreenState.Invoke(true);
    // The hide ends at frame 118, before the image is due at frame 120. That is where 1.7 s comes
    // from: 2 s less the 0.3 s fade.
    driver.Step(100);  // 1.67 s
    AppStoreHandler::SetLoadingScreenState.Invoke(false);
    driver.Step(18);
    EXPECT_FALSE(Shown());
    // Frame 238 is almost 4 s after the show, far past the time when a waiting image that was not
    // cancelled would have appeared.
    driver.Step(120);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);

    AppStoreHandler::SetLoadingScreenState.Invoke(true);  // it shows again after a hide
    EXPECT_TRUE(Shown());
    driver.Step(18);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(OverlayFixture, AShowDuringTheHideKeepsTheOverlayUpAndStartsTheWaitingImageOver) {
    AppStoreHandler::SetLoadingScreenState.Invoke(true);
    driver.Step(140);  // 2.33 s: the waiting image is in
    ASSERT_FLOAT_EQ(image->color.a, 1.0f);
    AppStoreHandler::SetLoadingScreenState.Invoke(false);
    // Stops half way through the hide, so its end is still pending when the next show arrives.
    driver.Step(9);
    AppStoreHandler::SetLoadingScreenState.Invoke(true);
    // No frame has been stepped since the show: the image is cleared inside the event call itself.
    EXPECT_FLOAT_EQ(image->color.a, 0.0f) << "a show starts without the waiting image";
    // Covers both the 9 frames the old hide had left and the 18 of the new show.
    driver.Step(30);
    EXPECT_TRUE(Shown()) << "the hide's end does not switch it off";
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    // 130 frames after the second show. The 2 s are counted from there, not from the first one.
    driver.Step(100);
    EXPECT_GT(image->color.a, 0.0f);
}

TEST_F(OverlayFixture, ADestroyedScreenStopsItsFades) {
    AppStoreHandler::SetLoadingScreenState.Invoke(true);
    driver.Step(9);
    engine::Object::Destroy(screen);  // the group and the image stay
    driver.Step();
    const float stopped = group->alpha;
    EXPECT_LT(stopped, 1.0f);
    // About 160 frames since the show, which is past the end of both fades, so a survivor would
    // have moved one of the two values.
    driver.Step(150);
    EXPECT_FLOAT_EQ(group->alpha, stopped);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(OverlayFixture, ADestroyedOverlayNoLongerListens) {
    AppStoreHandler::SetLoadingScreenState.Invoke(true);
    engine::Object::Destroy(screen->gameObject());
    driver.Step();
    // The event is static and outlives the overlay; a subscription left behind would call into a
    // destroyed component.
    EXPECT_TRUE(AppStoreHandler::SetLoadingScreenState.Empty());
    AppStoreHandler::SetLoadingScreenState.Invoke(false);
    // The show fade had just begun when the overlay went, so these frames also run past the time
    // it would have used.
    driver.Step(30);
}

}  // namespace
}  // namespace OstrelCore::Utils::NativeStore
