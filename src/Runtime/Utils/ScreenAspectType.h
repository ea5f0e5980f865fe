#pragma once
// The gameplay's screen classes by width-to-height ratio. Not the core's
// Core::ScreenAspect::ScreenAspectType: the two have the same members but are
// separate types.
namespace Utils {

enum class ScreenAspectType : int { VGA = 0, VGAPlus = 1, HD = 2, FullHD = 3 };

}  // namespace Utils
