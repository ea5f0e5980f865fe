#pragma once
// A component that does nothing while the game runs.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace PizzaGame::Utils {

class ReactivePreserver : public engine::MonoBehaviour {
public:
    bool yes = true;
};

}  // namespace PizzaGame::Utils

ENGINE_TYPE(PizzaGame::Utils::ReactivePreserver, "PizzaGame.Utils", "ReactivePreserver");
