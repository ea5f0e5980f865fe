#pragma once
// Hands the gameplay camera to everything that converts pointer positions to
// world space or casts rays. Consumers keep the holder and read the camera from
// it each time. The camera is scene data and must be set; reading it through a
// holder whose camera is missing raises MissingReferenceException.
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views {

class MainCameraHolder : public engine::MonoBehaviour {
public:
    const engine::Ref<engine::Camera>& Value() const { return _camera; }

    // Scene data.
    engine::Ref<engine::Camera> _camera;
};

}  // namespace PizzaGame::Views

ENGINE_TYPE(PizzaGame::Views::MainCameraHolder, "PizzaGame.Views", "MainCameraHolder");
