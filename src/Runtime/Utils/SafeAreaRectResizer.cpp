/*
 * Turns the safe area from pixels into panel anchors, and touches the panels only when the area
 * has changed.
 */
#include "Runtime/Utils/SafeAreaRectResizer.h"

#include "engine/render/Screen.h"

namespace PizzaGame::Utils {

void SafeAreaRectResizer::Refresh() {
    if (panels.empty()) return;
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Both sizes become divisors in ApplySafeArea.
    if (width <= 0 || height <= 0) return;
    const engine::Rect area = engine::Screen::safeArea();
    if (area != _lastSafeAreaRect) ApplySafeArea(area, static_cast<float>(width), static_cast<float>(height));
}

void SafeAreaRectResizer::ApplySafeArea(const engine::Rect& area, float screenWidth, float screenHeight) {
    // With x 132 and width 2172 on a screen 2436 wide, the anchors run from about 0.054 to 0.946.
    const engine::Vector2 anchorMin(area.x / screenWidth, area.y / screenHeight);
    const engine::Vector2 anchorMax((area.x + area.width) / screenWidth, (area.y + area.height) / screenHeight);
    for (const engine::Ref<engine::RectTransform>& panel : panels) {
        if (!panel) continue;
        panel->SetAnchorMin(anchorMin);
        panel->SetAnchorMax(anchorMax);
    }
    // Remembering the area lets later frames skip the work.
    _lastSafeAreaRect = area;
}

}  // namespace PizzaGame::Utils
