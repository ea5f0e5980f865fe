/*
 * Finds the graphics of one canvas that lie under the pointer and appends a result for each.
 * Raycast refreshes the root rect, rejects points outside the view, collects the graphics in draw
 * order and then filters them by rectangle, facing and canvas groups. Results are added in draw
 * order and not sorted by distance; depth, sorting order and distance are stored in them for
 * whoever ranks them.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// The canvas's graphics in draw order: depth first, object before its children,
// leaving out inactive objects and subtrees that belong to a nested canvas. The
// walk starts at the active canvas object, so each object below it only has to
// be active itself.
void CollectGraphics(const GameObject& go, bool isCanvasObject, std::vector<Graphic*>& out) {
    if (!isCanvasObject)
        for (const auto& component : go.components())
            if (const auto* nested = GameObject::As<Canvas>(*component); nested && nested->enabled()) return;
    for (const auto& component : go.components())
        if (auto* graphic = GameObject::As<Graphic>(*component)) out.push_back(graphic);
    const Transform* transform = go.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        const GameObject* child = transform->GetChild(i)->gameObject();
        if (child->activeSelf()) CollectGraphics(*child, false, out);
    }
}

}  // namespace

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->eventCamera() : nullptr;
}

// The canvas order is used only when there is no event camera; otherwise the base class decides,
// as it does for renderOrderPriority.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->eventCamera()) return BaseRaycaster::sortOrderPriority();
    return canvas->effectiveSortingOrder();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->eventCamera()) return BaseRaycaster::renderOrderPriority();
    return canvas->rootCanvas()->renderOrder();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    // The pointer may arrive before this frame's canvas pass, so the root is fitted to the current
    // screen before hits are tested.
    canvas->rootCanvas()->UpdateRootRect();
    Camera* camera = eventCamera();
    Vector2 point = eventData.position;
    if (camera) {
        Vector3 viewport = camera->ScreenToViewportPoint(Vector3(point.x, point.y, 0.0f));
        if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;
    } else if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(Screen::width()) ||
               point.y > static_cast<float>(Screen::height())) {
        return;
    }
    Ray ray = RectTransformUtility::ScreenPointToRay(camera, point);
    Vector3 viewForward = camera ? camera->transform()->forward() : Vector3::forward;

    std::vector<Graphic*>& graphics = graphics_;
    // The member list is reused between calls, so the last call's graphics must be cleared out
    // first.
    graphics.clear();
    CollectGraphics(*gameObject(), true, graphics);
    int sortingOrder = canvas->effectiveSortingOrder();
    // Depth is the place in draw order, counting graphics that are then skipped, so a higher
    // number means drawn later.
    for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
        Graphic* graphic = graphics[depth];
        RectTransform* rect = graphic->rectTransform();
        if (!graphic->raycastTarget || !graphic->isActiveAndEnabled() || !rect) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, point, camera)) continue;
        Vector3 facing = rect->forward();
        // Zero or less means the graphic is edge-on or turned away from the view direction.
        if (ignoreReversedGraphics && Vector3::Dot(viewForward, facing) <= 0.0f) continue;
        if (!graphic->Raycast(point, camera)) continue;
        float distance = 0.0f;
        Vector3 world(point.x, point.y, 0.0f);
        if (camera) {
            // Intersects the pointer ray with the graphic's plane. For a ray from the origin along
            // +z and a facing plane at z = 10, along is 1 and the distance 10. A ray parallel to
            // the plane has no hit, and a negative distance lies behind the ray's origin.
            float along = Vector3::Dot(facing, ray.direction());
            if (along == 0.0f) continue;
            distance = Vector3::Dot(facing, rect->position() - ray.origin()) / along;
            if (distance < 0.0f) continue;
            world = ray.GetPoint(distance);
        }
        RaycastResult result;
        result.gameObject = graphic->gameObject();
        result.eventCamera = camera;
        result.distance = distance;
        result.depth = static_cast<int>(depth);
        result.sortingOrder = sortingOrder;
        result.worldPosition = world;
        result.screenPosition = point;
        results.push_back(result);
    }
}

}  // namespace engine
