#pragma once
// The core's screen classes by width-to-height ratio (see ScreenAspect). A
// namesake with the same members lives in the gameplay's namespace Utils; the
// two are separate types and must not be mixed.
#include <cstdint>

namespace Core::ScreenAspect {

enum class ScreenAspectType : std::int32_t { VGA = 0, VGAPlus = 1, HD = 2, FullHD = 3 };

}  // namespace Core::ScreenAspect
