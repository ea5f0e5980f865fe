/*
 * Casts a ray from the main camera through the pointer and appends one result per 2D collider hit,
 * in the order the physics query returns them. Existing entries in the list are kept, and nothing
 * is added without a main camera.
 */
#include "InputRuntime.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine::input_detail {

void RaycastColliders(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 screen(eventData.position.x, eventData.position.y, 0.0f);
    Vector3 viewport = camera->ScreenToViewportPoint(screen);
    // A pointer outside the camera's viewport hits nothing; the edges 0 and 1 still count.
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;
    Ray ray = camera->ScreenPointToRay(screen);
    float distance = camera->farClipPlane - camera->nearClipPlane;
    // A layer must be in both masks to be hit.
    int mask = camera->cullingMask & Physics2D::DefaultRaycastLayers;
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, distance, mask)) {
        RaycastResult result;
        GameObject* go = hit.collider->gameObject();
        result.gameObject = go;
        result.eventCamera = camera;
        result.isCollider = true;
        result.distance = hit.distance;
        // The 2D hit has no depth, so z comes from the object's transform.
        result.worldPosition = Vector3(hit.point.x, hit.point.y, go->transform()->position().z);
        result.screenPosition = eventData.position;
        if (auto* renderer = go->GetComponent<SpriteRenderer>()) result.sortingOrder = renderer->sortingOrder;
        results.push_back(result);
    }
}

}  // namespace engine::input_detail
