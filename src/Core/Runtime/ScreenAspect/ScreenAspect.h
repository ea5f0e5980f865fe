#pragma once
// Classifies the screen as the core's layout components see it: ratio = width ÷
// height in pixels, in 32-bit floating point; at least 2.16 is FullHD, else at
// least 1.7 HD, else at least 1.4 VGAPlus, else VGA (bounds inclusive, so a
// ratio equal to a bound is in the upper class). The screen is read at each call.
#include "Core/Runtime/ScreenAspect/ScreenAspectType.h"

namespace Core::ScreenAspect {

class ScreenAspect {
public:
    ScreenAspectType GetScreenType() const;
    // The class of a screen of that many pixels.
    static ScreenAspectType Classify(int width, int height);

private:
    static constexpr float VgaPlus = 1.4f;
    static constexpr float HdAspect = 1.7f;
    static constexpr float FullHdAspect = 2.16f;
};

}  // namespace Core::ScreenAspect
