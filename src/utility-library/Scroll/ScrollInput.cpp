#include "utility-library/Scroll/ScrollInput.h"

#include "engine/input/PointerEventData.h"

namespace OstrelCore::Utils::Scroll {

engine::Vector2 ScrollInput::ToWorld(const engine::PointerEventData& eventData) {
    if (!_camera) _camera = engine::Camera::main();  // a drag before the first frame's start
    if (!_camera) return eventData.position;
    return _camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.0f});
}

}  // namespace OstrelCore::Utils::Scroll
