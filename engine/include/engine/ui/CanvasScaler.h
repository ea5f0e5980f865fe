#pragma once
// Sets its canvas's scaleFactor from the screen size (root overlay and camera
// canvases; world-space canvases are left alone). ScaleWithScreenSize compares the
// screen with referenceResolution: MatchWidthOrHeight blends the width and height
// ratios logarithmically by matchWidthOrHeight (0 width, 1 height), Expand takes the
// smaller ratio and Shrink the larger.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The canvas scale for a screen (or camera view) of this many pixels.
    float ComputeScaleFactor(const Vector2& screenSize) const;
};

}  // namespace engine
