#include "Runtime/Utils/ItemDragController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Utils {

ItemDragController::ItemDragController(engine::Ref<Configs::VisualPizzaConfig> visualConfig,
                                       engine::Ref<Views::MainCameraHolder> mainCamera)
    : _visualConfig(std::move(visualConfig)), _mainCamera(std::move(mainCamera)) {
    _dirtyDraggables.reserve(5);
    _draggables.reserve(5);
}

void ItemDragController::SetDraggableObjects(const std::vector<engine::Ref<DraggableItemView>>& items) {
    for (const auto& item : items) {
        DraggableItemView* view = item.get();
        if (!view) continue;
        _draggables.push_back(item);
        view->OnBeginDragEvent.Add(this, &ItemDragController::HandleBeginDrag);
        view->OnEndDragEvent.Add(this, &ItemDragController::HandleEndDrag);
        view->DragStopped.Add(this, &ItemDragController::StopDrag);
    }
}

void ItemDragController::HandleBeginDrag(std::shared_ptr<engine::PointerEventData> pointer, DraggableItemView* item) {
    if (!_itemsInDrag.empty() || !item->CanBeDragged) return;
    int id = item->GetInstanceID();
    if (_itemsInDrag.contains(id)) return;
    _itemsInDrag.emplace(id, DraggableData{engine::Ref<DraggableItemView>(item), std::move(pointer)});
    item->InDrag = true;
    // A drag of the item that ended earlier in this frame must not clear the flag
    // of this one in LateTick: its end handlers would take its end for a stray one.
    std::erase_if(_dirtyDraggables, [item](const engine::Ref<DraggableItemView>& dirty) { return dirty.get() == item; });
}

void ItemDragController::HandleEndDrag(std::shared_ptr<engine::PointerEventData>, DraggableItemView* item) {
    if (_itemsInDrag.erase(item->GetInstanceID()) == 0) return;
    _dirtyDraggables.emplace_back(item);
}

void ItemDragController::StopDrag(DraggableItemView* item) {
    _itemsInDrag.erase(item->GetInstanceID());
    item->ResetScale();
}

void ItemDragController::Tick() {
    // An item destroyed while dragged has reported its end as it went out (the
    // engine ends the drags of a receiver that goes out); a handle left dangling
    // by a handler that failed meanwhile must still not block every later drag.
    std::erase_if(_itemsInDrag, [](const auto& entry) { return !entry.second.DraggableView; });
    if (_itemsInDrag.empty()) return;
    float t = engine::Mathf::Clamp(_visualConfig->DragSpeed * engine::Time::deltaTime, 0.0f, 1.0f);
    for (auto& [id, data] : _itemsInDrag) {
        DraggableItemView* item = data.DraggableView.get();
        if (!item->CanBeDragged) continue;
        // The item's earliest finger still on it: another when the first has lifted.
        if (auto finger = item->Finger()) data.EventData = std::move(finger);
        const engine::Vector2& screen = data.EventData->position;
        engine::Vector3 target = _mainCamera->Value()->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
        engine::Transform* transform = item->transform();
        engine::Vector3 p = transform->position();
        transform->SetPosition(engine::Vector3(p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, 0.0f));
    }
}

void ItemDragController::LateTick() {
    for (const auto& item : _dirtyDraggables)
        if (item) item->InDrag = false;
    _dirtyDraggables.clear();
}

void ItemDragController::Dispose() {
    for (const auto& item : _draggables) {
        DraggableItemView* view = item.get();
        if (!view) continue;
        view->OnBeginDragEvent.Remove(this, &ItemDragController::HandleBeginDrag);
        view->OnEndDragEvent.Remove(this, &ItemDragController::HandleEndDrag);
        // The items live in the gameplay scene and can outlive this controller by
        // a frame; a handler left behind would call into a controller that is gone.
        view->DragStopped.Remove(this, &ItemDragController::StopDrag);
    }
}

}  // namespace PizzaGame::Utils
