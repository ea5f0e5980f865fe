#pragma once
// RectProperty: the layout values of one UI rectangle, as RectsPositionSaver
// records them. Only x and y of the three-dimensional anchored position are kept.
#include "engine/math/Vector2.h"

namespace OstrelCore::Utils::SaveAllRectPosition {

struct RectProperty {
    engine::Vector2 pivot;
    engine::Vector2 anchoredPosition;
    engine::Vector2 anchorMax;
    engine::Vector2 anchorMin;
    engine::Vector2 offsetMax;
    engine::Vector2 offsetMin;
    engine::Vector2 sizeDelta;
    engine::Vector2 anchoredPosition3D;
};

}  // namespace OstrelCore::Utils::SaveAllRectPosition
