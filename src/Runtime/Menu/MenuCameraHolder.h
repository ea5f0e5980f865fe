#pragma once
// Hands the menu camera to the menu scope. It is registered and injected into the
// menu controller; nothing reads it.
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Menu {

class MenuCameraHolder : public engine::MonoBehaviour {
public:
    const engine::Ref<engine::Camera>& Value() const { return _camera; }

    // Scene data.
    engine::Ref<engine::Camera> _camera;
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::MenuCameraHolder, "PizzaGame.Menu", "MenuCameraHolder");
