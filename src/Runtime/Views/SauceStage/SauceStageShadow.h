#pragma once
// The drop outline of one sauce ingredient inside the bowl. Its Id equals the Id
// of the ingredient that belongs there; its collider is what the drop ray hits.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Views::SauceStage {

class SauceStageShadow : public engine::MonoBehaviour {
public:
    void SetActive(bool state) { gameObject()->SetActive(state); }

    // Template data: equals the Id of its ingredient (compared exactly).
    std::string Id;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageShadow, "PizzaGame.Views.SauceStage", "SauceStageShadow");
