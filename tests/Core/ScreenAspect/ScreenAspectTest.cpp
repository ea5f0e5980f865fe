/*
 * Runs a table of screen sizes through two independent classifications, the aspect type and the
 * ratio type, and checks both results for each size. Their bounds differ, so one screen can be in
 * an upper class of one and a lower class of the other.
 */
#include "Core/Runtime/ScreenAspect/ScreenAspect.h"

#include <gtest/gtest.h>

#include "Core/Runtime/Utils/ScreenRatio/ScreenRatio.h"
#include "engine/render/Screen.h"
#include "engine/testing/FrameDriver.h"

namespace Core::ScreenAspect {
namespace {

using Core::Utils::ScreenRatio::RatioType;

struct ScreenCase {
    int width;
    int height;
    ScreenAspectType aspect;
    RatioType ratio;
};

class ScreenClasses : public ::testing::TestWithParam<ScreenCase> {
protected:
    // A new fixture, and with it a new driver, is made for each case.
    engine::testing::FrameDriver driver;
};

// Both classifications divide in float, so a size whose ratio is exactly a bound
// lands in the upper class.
TEST_P(ScreenClasses, BothClassificationsOfTheScreen) {
    const auto& c = GetParam();
    // Set before either classifier is created, so both see the size of this case.
    engine::Screen::SetResolution(c.width, c.height);
    EXPECT_EQ(Core::ScreenAspect::ScreenAspect().GetScreenType(), c.aspect);
    EXPECT_EQ(Core::Utils::ScreenRatio::ScreenRatio().Type(), c.ratio);
}

// Sizes over 1000 sit on a bound or just below it: 1700 is HD in both, while 1699 is VGAPlus and
// VGA. The upper bounds differ: 2160 against 2159 changes only the aspect type, 2100 against 2099
// only the ratio type. The portrait size 1080 by 1920 divides to about 0.56 and falls into the
// lowest class of both.
INSTANTIATE_TEST_SUITE_P(
    Ratios, ScreenClasses,
    ::testing::Values(ScreenCase{1920, 1080, ScreenAspectType::HD, RatioType::HD},
                      ScreenCase{2400, 1080, ScreenAspectType::FullHD, RatioType::HD_PLUS},
                      ScreenCase{2520, 1080, ScreenAspectType::FullHD, RatioType::HD_PLUS_PLUS},
                      ScreenCase{1280, 800, ScreenAspectType::VGAPlus, RatioType::VGA},
                      ScreenCase{1024, 768, ScreenAspectType::VGA, RatioType::VGA},
                      ScreenCase{1700, 1000, ScreenAspectType::HD, RatioType::HD},
                      ScreenCase{1699, 1000, ScreenAspectType::VGAPlus, RatioType::VGA},
                      ScreenCase{2160, 1000, ScreenAspectType::FullHD, RatioType::HD_PLUS},
                      ScreenCase{2159, 1000, ScreenAspectType::HD, RatioType::HD_PLUS},
                      ScreenCase{2100, 1000, ScreenAspectType::HD, RatioType::HD_PLUS},
                      ScreenCase{2099, 1000, ScreenAspectType::HD, RatioType::HD},
                      ScreenCase{2300, 1000, ScreenAspectType::FullHD, RatioType::HD_PLUS_PLUS},
                      ScreenCase{2299, 1000, ScreenAspectType::FullHD, RatioType::HD_PLUS},
                      ScreenCase{1400, 1000, ScreenAspectType::VGAPlus, RatioType::VGA},
                      ScreenCase{1399, 1000, ScreenAspectType::VGA, RatioType::VGA},
                      ScreenCase{1080, 1920, ScreenAspectType::VGA, RatioType::VGA}));

}  // namespace
}  // namespace Core::ScreenAspect
