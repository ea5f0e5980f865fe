/*
 * Changes the global screen settings, checks how they affect one another, and confirms that the
 * application reset brings back the defaults. The order matters: the safe area must be set after
 * the resolution, because a new resolution overwrites it.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

TEST(Screen, EverythingIsSettableAndTheResetRestoresTheReferenceScreen) {
    FrameDriver driver;
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(Screen::dpi(), 160.0f);

    Screen::SetSafeArea(Rect(80, 0, 1760, 1080));
    Screen::SetResolution(2400, 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2400, 1080)) << "a new resolution resets the safe area";
    // The margins are 80 pixels on both sides: 80 + 2240 + 80 = 2400.
    Screen::SetSafeArea(Rect(80, 0, 2240, 1080));
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetAutorotateToPortrait(false);
    EXPECT_EQ(Screen::width(), 2400) << "orientation is a flag and does not swap the sides";
    EXPECT_EQ(Screen::currentResolution().width, 2400);

    // A zero side is refused with a warning and the previous size stays in force.
    Screen::SetResolution(0, 1080);
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "is not a screen size"));
    EXPECT_EQ(Screen::width(), 2400);

    // Size, safe area, sleep timeout, orientation and the autorotate flag all differ from their
    // defaults at this point, so the checks below prove a real restore.
    Application::Reset();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Screen::autorotateToPortrait());
}

}  // namespace
}  // namespace engine::testing
