/*
 * Sets a screen resolution and checks which class the converter derives from width divided by
 * height.
 */
#include "Runtime/Utils/ScreenAspectConverter.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/testing/FrameDriver.h"

namespace {

using ::Utils::ScreenAspectConverter;
using ::Utils::ScreenAspectType;

struct ConverterCase {
    int width;
    int height;
    ScreenAspectType expected;
};

class GameplayScreenClasses : public ::testing::TestWithParam<ConverterCase> {
protected:
    engine::testing::FrameDriver driver;
};

TEST_P(GameplayScreenClasses, TheRatioInFloatPicksTheClassWithInclusiveBounds) {
    // The converter takes no arguments and reads the current screen, so the resolution has to be
    // set before the call.
    engine::Screen::SetResolution(GetParam().width, GetParam().height);
    EXPECT_EQ(ScreenAspectConverter::GetScreenType(), GetParam().expected);
}

// The pairs around a limit differ by one pixel: 2160 / 1000 = 2.16 is already FullHD, 2159 is HD;
// 1400 gives 1.4 and VGAPlus, 1399 gives VGA. A portrait screen, 0.5, falls in the lowest class.
INSTANTIATE_TEST_SUITE_P(Ratios, GameplayScreenClasses,
                         ::testing::Values(ConverterCase{2160, 1000, ScreenAspectType::FullHD},
                                           ConverterCase{2159, 1000, ScreenAspectType::HD},
                                           ConverterCase{1700, 1000, ScreenAspectType::HD},
                                           ConverterCase{1400, 1000, ScreenAspectType::VGAPlus},
                                           ConverterCase{1399, 1000, ScreenAspectType::VGA},
                                           ConverterCase{1920, 1080, ScreenAspectType::HD},
                                           ConverterCase{1000, 2000, ScreenAspectType::VGA}));

}  // namespace
