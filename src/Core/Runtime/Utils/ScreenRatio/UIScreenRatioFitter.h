#pragma once
// The game's UI layout per screen class (ScreenRatioFitter tells how).
#include "Core/Runtime/Utils/ScreenRatio/ScreenRatioFitter.h"

namespace Core::Utils::ScreenRatio {

class UIScreenRatioFitter : public ScreenRatioFitter {};

}  // namespace Core::Utils::ScreenRatio
