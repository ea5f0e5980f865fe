#pragma once
// Classifies the current screen for layout: ratio = width ÷ height in pixels,
// in 32-bit floating point; at least 2.16 is FullHD, else at least 1.7 HD, else
// at least 1.4 VGAPlus, else VGA (every bound inclusive). Read at each call.
#include "Runtime/Utils/ScreenAspectType.h"

namespace Utils {

class ScreenAspectConverter {
public:
    static constexpr float HdAspect = 1.7f;
    static constexpr float FullHdAspect = 2.16f;
    static constexpr float VgaPlus = 1.4f;

    static ScreenAspectType GetScreenType();
    // The class of a screen of that many pixels.
    static ScreenAspectType GetScreenType(int width, int height);
};

}  // namespace Utils
