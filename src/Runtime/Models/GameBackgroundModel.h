#pragma once
// Holds the game's one backdrop. The first stage creates it from the chosen
// pizza's template; every later stage only reads it. One instance per gameplay
// scope. Creating again does not destroy the backdrop made before (the model then
// points at the newer one).
#include "Runtime/Views/Background.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Models {

class GameBackgroundModel {
public:
    // Empty until created; null once the gameplay scene that held it is gone.
    engine::Ref<Views::Background> BackgroundView;

    // Instantiates the template (which holds a Background) under `parent` and keeps it.
    void CreateBackground(const engine::Prefab& backgroundTemplate, engine::Transform* parent) {
        BackgroundView = engine::Instantiate<Views::Background>(backgroundTemplate, parent);
    }
};

}  // namespace PizzaGame::Models

ENGINE_TYPE(PizzaGame::Models::GameBackgroundModel, "PizzaGame.Models", "GameBackgroundModel");
