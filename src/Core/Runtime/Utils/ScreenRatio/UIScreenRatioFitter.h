#pragma once
// The game's UI layout per screen class (RectLayoutsFitter tells how).
#include "Core/Runtime/Utils/ScreenRatio/RectLayoutsFitter.h"

namespace Core::Utils::ScreenRatio {

class UIScreenRatioFitter : public RectLayoutsFitter {};

}  // namespace Core::Utils::ScreenRatio
