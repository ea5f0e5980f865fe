#pragma once
// The offsets of a UI rectangle from its anchors: Left and Bottom are the
// lower-left offset, Right and Top the upper-right offset.
namespace Core::ScreenAspect {

struct RectBoundPositions {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

}  // namespace Core::ScreenAspect
