#pragma once
// A plain draggable item: turns the event system's drag notifications into world
// positions through the camera given by AssignCamera (depth 0) and raises its
// own events. It moves nothing itself. Not the gameplay's
// PizzaGame::Utils::DraggableItemView, which the stages use.
#include "engine/async/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Core::Runtime::CommonViews {

class DraggableItemView : public engine::MonoBehaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // The pointer's world position (x, y).
    engine::Event<engine::Vector2> DragBegin;
    engine::Event<engine::Vector2> Dragging;
    engine::Event<> DragEnd;

    void AssignCamera(engine::Ref<engine::Camera> mainCamera) { _mainCamera = mainCamera; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    // The pointer's screen position converted by the camera; false (with a
    // warning) when no camera was assigned.
    bool ToWorld(const engine::PointerEventData& eventData, engine::Vector2& world) const;

private:
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Core::Runtime::CommonViews
