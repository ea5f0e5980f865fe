/*
 * Converts between screen points, world points and a rectangle's local plane by casting a ray and
 * meeting the plane with it. The tests build on each other: containment needs the local point,
 * which needs the world point. A null camera means that screen coordinates are used directly as
 * world x and y.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    // Without a camera the ray starts at z = -100 and runs forward, so a plane behind that depth
    // is not hit.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward);
}

// The plane has no borders here, so a hit may lie outside the rectangle. On failure worldPoint is
// zero.
bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero;
    Ray ray = ScreenPointToRay(camera, screenPoint);
    Vector3 normal = rect.rotation() * Vector3::back;
    float facing = Vector3::Dot(ray.direction(), normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    // For an unrotated rectangle at z = 0 and no camera, facing is -1 and the dot product -100, so
    // the distance is 100.
    float distance = Vector3::Dot(rect.position() - ray.origin(), normal) / facing;
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
    return Vector2(worldPoint);
}

}  // namespace engine
