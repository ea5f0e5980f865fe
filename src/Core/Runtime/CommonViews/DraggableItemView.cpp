/*
 * Raises DragBegin and Dragging only when ToWorld succeeds, while DragEnd carries no position and
 * is raised regardless. With no camera, subscribers therefore see an end without a begin before
 * it.
 */
#include "Core/Runtime/CommonViews/DraggableItemView.h"

#include "engine/core/Debug.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"

namespace Core::Runtime::CommonViews {

void DraggableItemView::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Vector2 world;
    if (ToWorld(eventData, world)) DragBegin.Invoke(world);
}

void DraggableItemView::OnDrag(engine::PointerEventData& eventData) {
    engine::Vector2 world;
    if (ToWorld(eventData, world)) Dragging.Invoke(world);
}

void DraggableItemView::OnEndDrag(engine::PointerEventData&) { DragEnd.Invoke(); }

bool DraggableItemView::ToWorld(const engine::PointerEventData& eventData, engine::Vector2& world) const {
    if (!_mainCamera) {
        engine::Debug::LogWarningFormat("[DraggableItemView] {0} has no camera assigned", gameObject()->name);
        return false;
    }
    // The pointer has no depth of its own, so z goes in as 0, and the z that comes back is
    // dropped.
    engine::Vector3 point = _mainCamera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.0f});
    world = {point.x, point.y};
    return true;
}

}  // namespace Core::Runtime::CommonViews
