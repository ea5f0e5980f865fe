/*
 * Checks that Handheld::Vibrate records valid calls in a shared list and leaves bad ones out. The
 * list belongs to no instance, so each test empties it with Application::Reset before and after.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/device/Handheld.h"
#include "engine/testing/LogCapture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

TEST(Handheld, RecordsEachVibrationWithItsValuesClampedToTheirRange) {
    Application::Reset();
    Handheld::Vibrate(0.2f, 1.0f, 1.0f);
    Handheld::Vibrate();
    // Both values lie outside 0 to 1, so 2.0 is recorded as 1.0 and -1.0 as 0.0, while the
    // duration 0.1 stays as given.
    Handheld::Vibrate(0.1f, 2.0f, -1.0f);
    EXPECT_EQ(Handheld::Vibrations(), (std::vector<Vibration>{{0.2f, 1.0f, 1.0f},
                                                              {Handheld::DefaultSeconds, 1.0f, 1.0f},
                                                              {0.1f, 1.0f, 0.0f}}));
    Application::Reset();
    EXPECT_TRUE(Handheld::Vibrations().empty());
}

TEST(Handheld, IgnoresBadDurationsAndValuesWithAWarning) {
    Application::Reset();
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Handheld::Vibrate(0.0f);
    Handheld::Vibrate(-0.2f);
    Handheld::Vibrate(nan);
    Handheld::Vibrate(inf);
    Handheld::Vibrate(0.2f, nan);
    Handheld::Vibrate(0.2f, 1.0f, nan);
    EXPECT_TRUE(Handheld::Vibrations().empty());
    // Six calls give six warnings: four bad durations and a NaN in each of the other two
    // arguments. NaN is refused, not clamped.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 6u);
    Application::Reset();
}

}  // namespace
}  // namespace engine
