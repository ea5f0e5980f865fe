#pragma once
// The parental area's UI layout per screen class: it lays out its rectangles
// exactly as the game's UIScreenRatioFitter does (ScreenRatioFitter tells how).
#include "Core/Runtime/Utils/ScreenRatio/ScreenRatioFitter.h"

namespace Core::Utils::ScreenRatio {

class ScreenRatioFitManager : public ScreenRatioFitter {};

}  // namespace Core::Utils::ScreenRatio
