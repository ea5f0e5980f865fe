#pragma once
// Screen points against UI rectangles. `camera` is the camera of the rectangle's
// canvas: null for a screen-space overlay canvas, whose world space is the screen
// in pixels (z = 0 is the screen plane).
//
// A screen point becomes a ray (through the camera, or straight along +z from
// in front of the screen without one) and meets the rectangle's plane; the
// conversions fail (return false) when the ray is parallel to the plane or meets it
// behind its origin.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The point in the rectangle's local space (its pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Inside the rectangle: minimum edges in, maximum edges out (Rect::Contains).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine
