/*
 * Follows a screen through showing and hiding by reading the alpha of its backdrop, the height of
 * its content and its active flag at chosen times. The fade starts at once while the slide waits
 * 0.1 s, and a hide deactivates the object when its tweens are over. Several tests interrupt one
 * direction with the other, since each call must take over from the state it finds.
 */
#include "ParentalZone/Runtime/BaseView.h"

#include <gtest/gtest.h>

#include "ParentalZone/Runtime/DefaultScreen.h"
#include "ParentalZoneFixtures.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::ParentalZone {
namespace {

struct BaseViewTest : ::testing::Test {
    engine::testing::FrameDriver driver;
    DefaultScreen* screen = Testing::MakeScreen<DefaultScreen>();

    float Alpha() const { return screen->_fadeScreen->alpha; }
    float ContentY() const { return screen->_content->localPosition().y; }
    bool Active() const { return screen->gameObject()->activeSelf(); }
};

TEST_F(BaseViewTest, ShowFadesAtOnceAndSlidesInAfterTheDelay) {
    int shows = 0;
    screen->StartedToShow.Add([&] { ++shows; });
    screen->Show();
    EXPECT_TRUE(Active());
    EXPECT_EQ(shows, 1);
    // At 0.05 s the fade has begun but the slide's delay has not run out. By 0.45 s both have
    // ended.
    driver.RunFor(0.05f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(ContentY(), -2048.0f) << "the slide waits 0.1 s";
    driver.RunFor(0.4f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    EXPECT_TRUE(Active());
}

TEST_F(BaseViewTest, AHideAfterAFifthOfASecondStartsWhereTheShowWasAndDeactivatesFourTenthsLater) {
    int hides = 0;
    screen->StartedToHide.Add([&] { ++hides; });
    screen->Show();
    // At 0.2 s the fade is under way and the slide has left its start, so both values lie between
    // their ends.
    driver.RunFor(0.2f);
    const float alphaAtHide = Alpha();
    const float yAtHide = ContentY();
    ASSERT_GT(alphaAtHide, 0.0f);
    ASSERT_LT(alphaAtHide, 1.0f);
    ASSERT_GT(yAtHide, -2048.0f);
    screen->Hide();
    EXPECT_EQ(hides, 1);
    driver.Step();
    EXPECT_LT(Alpha(), alphaAtHide) << "the fade turns back from where it stood";
    EXPECT_NEAR(ContentY(), yAtHide, 1e-3f) << "the slide waits 0.1 s where it stood";
    // Together with the single step this is just under 0.4 s, and the next 0.1 s passes it.
    driver.RunFor(0.35f);
    EXPECT_TRUE(Active());
    driver.RunFor(0.1f);
    EXPECT_FALSE(Active());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(ContentY(), -2048.0f);
}

TEST_F(BaseViewTest, AShowWithinTheHideKeepsTheScreenActiveAndEndsShown) {
    screen->Show();
    driver.RunFor(0.5f);
    screen->Hide();
    // The hide has about 0.1 s left when the second show comes. Running a full second goes well
    // past the moment at which it would have switched the object off.
    driver.RunFor(0.3f);
    screen->Show();
    driver.RunFor(1.0f);
    EXPECT_TRUE(Active()) << "the killed hide never deactivates";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(BaseViewTest, WakingHidesTheBackdropAndTheContentWhateverTheSceneSaved) {
    // The saved values are those of a fully shown screen, the opposite of what waking must leave.
    screen->_fadeScreen->alpha = 1.0f;
    screen->_content->SetLocalPosition({0, 0, 0});
    screen->gameObject()->SetActive(true);  // the first activation wakes it
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(ContentY(), -2048.0f);
}

TEST_F(BaseViewTest, DestroyingAHidingScreenStopsItsTweens) {
    screen->Show();
    driver.RunFor(0.5f);
    screen->Hide();
    engine::Object::Destroy(screen->gameObject());
    driver.RunFor(1.0f);  // nothing runs into the destroyed screen
}

}  // namespace
}  // namespace PizzaGame::ParentalZone
