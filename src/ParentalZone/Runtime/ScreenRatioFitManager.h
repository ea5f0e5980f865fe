#pragma once
// The parental area's UI layout per screen class: it lays out its rectangles
// exactly as the game's UIScreenRatioFitter does (RectLayoutsFitter tells how).
#include "Core/Runtime/Utils/ScreenRatio/RectLayoutsFitter.h"

namespace Core::Utils::ScreenRatio {

class ScreenRatioFitManager : public RectLayoutsFitter {};

}  // namespace Core::Utils::ScreenRatio
