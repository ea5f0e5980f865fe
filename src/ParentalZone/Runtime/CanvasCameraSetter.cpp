/*
 * Fills in a canvas's missing camera on waking; a canvas or camera set beforehand is kept.
 */
#include "ParentalZone/Runtime/CanvasCameraSetter.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::ParentalZone {

void CanvasCameraSetter::Awake() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    if (_canvas && !_canvas->worldCamera) _canvas->worldCamera = engine::Camera::main();
}

}  // namespace PizzaGame::ParentalZone
