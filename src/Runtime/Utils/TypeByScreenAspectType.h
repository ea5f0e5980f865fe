#pragma once
// A value keyed by the gameplay's screen class (the menu picks its scrolling
// content's left margin with it). Authored in the editor; nothing is set on
// construction beyond the defaults.
#include "Runtime/Utils/ScreenAspectType.h"

namespace Utils {

template <class T>
struct TypeByScreenAspectType {
    Utils::ScreenAspectType ScreenAspectType = Utils::ScreenAspectType::VGA;
    T Value{};
};

}  // namespace Utils
