#pragma once
// How much of a UI rectangle a camera shows: its four world corners converted to
// screen pixels, a corner counting when 0 ≤ x < screen width and 0 ≤ y < screen
// height (a corner exactly on the right or top edge is off screen).
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace PizzaGame::Extensions {

class RectExtensions {
public:
    static int CountCornersVisibleFrom(const engine::RectTransform& rectangle, const engine::Camera& camera);
    // At least one corner on screen.
    static bool IsVisibleFrom(const engine::RectTransform& rectangle, const engine::Camera& camera) {
        return CountCornersVisibleFrom(rectangle, camera) > 0;
    }
    // All four corners on screen.
    static bool IsFullyVisibleFrom(const engine::RectTransform& rectangle, const engine::Camera& camera) {
        return CountCornersVisibleFrom(rectangle, camera) == 4;
    }
};

}  // namespace PizzaGame::Extensions
