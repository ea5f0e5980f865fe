/*
 * Counts the corners of a UI rectangle that land on the screen, the number behind both visibility
 * tests.
 */
#include "Runtime/Utils/RectExtensions.h"

#include "engine/render/Screen.h"

namespace PizzaGame::Extensions {

int RectExtensions::CountCornersVisibleFrom(const engine::RectTransform& rectangle, const engine::Camera& camera) {
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    int visible = 0;
    for (const engine::Vector3& corner : rectangle.GetWorldCorners()) {
        engine::Vector3 screen = camera.WorldToScreenPoint(corner);
        // On a screen 1920 pixels wide, x = 1919.5 counts and x = 1920 does not.
        if (screen.x >= 0.0f && screen.x < width && screen.y >= 0.0f && screen.y < height) ++visible;
    }
    return visible;
}

}  // namespace PizzaGame::Extensions
