#pragma once
// Classifies the screen when constructed: ratio = width ÷ height in pixels, in
// 32-bit floating point; at least 2.3 is HD_PLUS_PLUS, else at least 2.1
// HD_PLUS, else at least 1.7 HD, else VGA (bounds inclusive).
#include "Core/Runtime/Utils/ScreenRatio/RatioType.h"

namespace Core::Utils::ScreenRatio {

class ScreenRatio {
public:
    ScreenRatio();
    // A screen of that many pixels.
    ScreenRatio(int width, int height);

    // The class found at construction.
    RatioType Type() const { return _type; }

private:
    static constexpr float HDRatio = 1.7f;
    static constexpr float HDPlusRatio = 2.1f;
    static constexpr float HDPlusPlusRatio = 2.3f;

    RatioType _type = RatioType::VGA;
};

}  // namespace Core::Utils::ScreenRatio
