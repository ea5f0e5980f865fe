#pragma once
// Gives its canvas the scene's main camera when it wakes, unless the canvas has
// a camera already. An unset canvas is the one on the same object.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace PizzaGame::ParentalZone {

class CanvasCameraSetter : public engine::MonoBehaviour {
public:
    void Awake() override;

    // Scene data.
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::CanvasCameraSetter, "PizzaGame.ParentalZone", "CanvasCameraSetter");
