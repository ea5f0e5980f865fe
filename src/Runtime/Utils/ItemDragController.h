#pragma once
// Lets exactly one item of the whole game be dragged at a time and moves it
// toward its finger every frame. One per gameplay scope (ticked, late-ticked and
// disposed by the container).
//
// Order of handlers: stages hand their items over (SetDraggableObjects) before
// they subscribe their own handlers, so on every item the controller runs first.
// On a begin it accepts the item (sets InDrag) or refuses it; on an end it drops
// the item from the follow set and marks it dirty but leaves InDrag set, so the
// stage's end handler still sees it; InDrag is cleared in LateTick, after all of
// the frame's updates, unless the item was accepted again in the same frame (one
// finger lifted as another began to drag it). An end that a focus change raises
// for an item that was not being dragged is thus ignored here (the item is not
// present).
//
// Follow step, per frame: target = the camera's world point of the finger's
// current screen position (depth 0); t = clamp(DragSpeed × deltaTime, 0, 1); the
// item moves to p + (target − p) × t in x and y, with z set to 0. An item whose
// CanBeDragged is cleared stays in the follow set but does not move.
#include <map>
#include <memory>
#include <vector>

#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/Utils/DraggableItemView.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "engine/di/EntryPoints.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Utils {

class ItemDragController : public engine::ITickable, public engine::ILateTickable, public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<engine::Ref<Configs::VisualPizzaConfig>, engine::Ref<Views::MainCameraHolder>>;

    struct DraggableData {
        engine::Ref<DraggableItemView> DraggableView;
        // The record of the finger followed: the begin handler's, then the item's
        // earliest finger still on it (Tick). The engine keeps it up to date for the
        // whole press, so it always holds the latest position.
        std::shared_ptr<engine::PointerEventData> EventData;
    };

    ItemDragController(engine::Ref<Configs::VisualPizzaConfig> visualConfig,
                       engine::Ref<Views::MainCameraHolder> mainCamera);

    // Appends the items and subscribes the controller's begin, end and
    // drag-stopped handlers to each of them.
    void SetDraggableObjects(const std::vector<engine::Ref<DraggableItemView>>& items);
    template <class T>
    void SetDraggableObjects(const std::vector<engine::Ref<T>>& items) {
        std::vector<engine::Ref<DraggableItemView>> views(items.begin(), items.end());
        SetDraggableObjects(views);
    }

    // Accepts the item when no item is being dragged, the item may be dragged and
    // is not present yet; sets its InDrag.
    void HandleBeginDrag(std::shared_ptr<engine::PointerEventData> pointer, DraggableItemView* item);
    // Drops the item from the follow set and marks it dirty (nothing when absent).
    void HandleEndDrag(std::shared_ptr<engine::PointerEventData> pointer, DraggableItemView* item);
    // Drops the item from the follow set (when present) and tweens its scale back.
    void StopDrag(DraggableItemView* item);

    void Tick() override;
    // Clears InDrag on the items whose drag ended this frame.
    void LateTick() override;
    // Unsubscribes from every item ever handed over.
    void Dispose() override;

    // Queries.
    // The items being dragged now (never more than one), by engine instance id.
    const std::map<int, DraggableData>& ItemsInDrag() const { return _itemsInDrag; }
    int HandedOverCount() const { return static_cast<int>(_draggables.size()); }

private:
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    engine::Ref<Views::MainCameraHolder> _mainCamera;
    std::map<int, DraggableData> _itemsInDrag;
    std::vector<engine::Ref<DraggableItemView>> _dirtyDraggables;
    std::vector<engine::Ref<DraggableItemView>> _draggables;
};

}  // namespace PizzaGame::Utils

ENGINE_TYPE(PizzaGame::Utils::ItemDragController, "PizzaGame.Utils", "ItemDragController");
