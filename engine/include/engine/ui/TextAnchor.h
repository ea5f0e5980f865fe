#pragma once
// Where content sits in a rectangle: rows upper, middle, lower; columns left,
// centre, right. Text alignment and layout groups' child alignment use it.
namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0, 0.5 or 1: the share of free space before the content on the axis (0
// horizontal: left 0; 1 vertical: upper 0).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int value = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

}  // namespace engine
