/*
 * Turns the current screen's pixel size into a layout class by its aspect ratio.
 */
#include "Core/Runtime/ScreenAspect/ScreenAspect.h"

#include "engine/render/Screen.h"

namespace Core::ScreenAspect {

ScreenAspectType ScreenAspect::GetScreenType() const {
    return Classify(engine::Screen::width(), engine::Screen::height());
}

ScreenAspectType ScreenAspect::Classify(int width, int height) {
    // Integer division would make 1920 by 1080 a 1; as floats it is about 1.78, hence HD.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio >= FullHdAspect) return ScreenAspectType::FullHD;
    if (ratio >= HdAspect) return ScreenAspectType::HD;
    if (ratio >= VgaPlus) return ScreenAspectType::VGAPlus;
    return ScreenAspectType::VGA;
}

}  // namespace Core::ScreenAspect
