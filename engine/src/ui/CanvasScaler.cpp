/*
 * Works out how many pixels one canvas unit covers, either as a fixed factor or from the screen
 * size relative to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    float byWidth = screenSize.x / referenceResolution.x;
    float byHeight = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return Mathf::Min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return Mathf::Max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending the logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give 2^0 = 1, where a plain average gives 1.25.
    float blended = Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight);
    return std::pow(2.0f, blended);
}

}  // namespace engine
