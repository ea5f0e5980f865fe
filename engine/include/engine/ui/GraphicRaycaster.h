#pragma once
// The raycaster of a canvas: put it on the canvas's object to let pointers hit
// the canvas's graphics. A canvas without one is not hit at all (a hint overlay,
// say). It tests the graphics whose nearest canvas is its own: a nested canvas
// needs a raycaster of its own.
//
// Hits: graphics with raycastTarget on, active and enabled, whose rectangle
// contains the pointer, not turned away from the camera, in front of it, and
// whose canvas groups block raycasts. Depth is the draw order: a graphic later in
// the hierarchy (depth first) is drawn over earlier ones and sorts first.
#include <vector>

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    // Overlay canvases: their sorting order, then render order; others INT_MIN.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

private:
    std::vector<Graphic*> graphics_;  // kept between raycasts for its capacity
};

}  // namespace engine
