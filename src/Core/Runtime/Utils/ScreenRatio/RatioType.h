#pragma once
// The screen classes of ScreenRatio (a classification of its own, apart from the
// core's and the gameplay's ScreenAspectType).
#include <cstdint>

namespace Core::Utils::ScreenRatio {

enum class RatioType : std::int32_t { VGA = 0, HD = 1, HD_PLUS = 2, HD_PLUS_PLUS = 3 };

}  // namespace Core::Utils::ScreenRatio
