/*
 * Checks that the device facts have fixed desktop defaults, can be replaced for a test, and return
 * to the defaults on Application::Reset because they are shared static state.
 */
#include <gtest/gtest.h>

#include "engine/device/SystemInfo.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

TEST(SystemInfo, TheDesktopAnswersFixedFactsThatTestsMayReplaceUntilAReset) {
    Application::Reset();
    EXPECT_EQ(SystemInfo::deviceModel(), "Desktop");
    // ToString gives a C string, so EXPECT_STREQ is needed to compare the characters and not the
    // pointers.
    EXPECT_STREQ(ToString(SystemInfo::deviceType()), "Desktop");
    EXPECT_EQ(SystemInfo::operatingSystem(), "Linux");

    SystemInfo::SetDeviceModel("Phone X1");
    SystemInfo::SetDeviceType(DeviceType::Handheld);
    SystemInfo::SetOperatingSystem("Android OS 13 / API-33 (TQ3A.230901.001/10750268)");
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone X1");
    EXPECT_STREQ(ToString(SystemInfo::deviceType()), "Handheld");

    Application::Reset();
    EXPECT_EQ(SystemInfo::deviceModel(), "Desktop");
    EXPECT_EQ(SystemInfo::deviceType(), DeviceType::Desktop);
    EXPECT_EQ(SystemInfo::operatingSystem(), "Linux");
}

}  // namespace
}  // namespace engine
