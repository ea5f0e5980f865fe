/*
 * Tests the bounds from widest to narrowest, so the first one reached decides the class.
 */
#include "Core/Runtime/Utils/ScreenRatio/ScreenRatio.h"

#include "engine/render/Screen.h"

namespace Core::Utils::ScreenRatio {

ScreenRatio::ScreenRatio() : ScreenRatio(engine::Screen::width(), engine::Screen::height()) {}

ScreenRatio::ScreenRatio(int width, int height) {
    // Integer division would make 1920 / 1080 equal 1 and give VGA; the casts keep 1.78, which is
    // HD.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio >= HDPlusPlusRatio)
        _type = RatioType::HD_PLUS_PLUS;
    else if (ratio >= HDPlusRatio)
        _type = RatioType::HD_PLUS;
    else if (ratio >= HDRatio)
        _type = RatioType::HD;
    else
        _type = RatioType::VGA;
}

}  // namespace Core::Utils::ScreenRatio
