#pragma once
// The axis of the carousels and of the UI list. The linear carousel reads x for
// Horizontal and y for any other value; Rounded is the wheel's.

namespace OstrelCore::Utils::Scroll {

enum class ScrollType { Horizontal = 0, Vertical = 1, Rounded = 2 };

}  // namespace OstrelCore::Utils::Scroll
