/*
 * Sorts a screen into a layout class by testing its ratio from the widest bound down.
 */
#include "Runtime/Utils/ScreenAspectConverter.h"

#include "engine/render/Screen.h"

namespace Utils {

ScreenAspectType ScreenAspectConverter::GetScreenType() {
    return GetScreenType(engine::Screen::width(), engine::Screen::height());
}

ScreenAspectType ScreenAspectConverter::GetScreenType(int width, int height) {
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, so HD, where integer division
    // would give 1.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio >= FullHdAspect) return ScreenAspectType::FullHD;
    if (ratio >= HdAspect) return ScreenAspectType::HD;
    if (ratio >= VgaPlus) return ScreenAspectType::VGAPlus;
    return ScreenAspectType::VGA;
}

}  // namespace Utils
