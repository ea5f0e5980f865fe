#pragma once
// Receives the drag over its object (a 2D collider or a UI element) and reports
// it as world points through the camera (depth 0, which suits an orthographic
// camera). The camera is the main one, taken at start.
#include "engine/async/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace OstrelCore::Utils::Scroll {

class ScrollInput : public engine::MonoBehaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    engine::Ref<engine::Camera> _camera;
    engine::Event<engine::Vector2> BeginScrollHandler;
    engine::Event<engine::Vector2> ContinueScrollHandler;
    engine::Event<engine::Vector2> EndScrollHandler;

    void Start() override { _camera = engine::Camera::main(); }
    void OnBeginDrag(engine::PointerEventData& eventData) override { BeginScrollHandler.Invoke(ToWorld(eventData)); }
    void OnDrag(engine::PointerEventData& eventData) override { ContinueScrollHandler.Invoke(ToWorld(eventData)); }
    void OnEndDrag(engine::PointerEventData& eventData) override { EndScrollHandler.Invoke(ToWorld(eventData)); }

private:
    engine::Vector2 ToWorld(const engine::PointerEventData& eventData);
};

}  // namespace OstrelCore::Utils::Scroll
