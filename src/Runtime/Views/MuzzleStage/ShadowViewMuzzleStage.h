#pragma once
// The drop target of one face part on the pizza. Its Id equals the Id of the part
// that belongs there; its collider is what the drop ray hits.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Views::MuzzleStage {

class ShadowViewMuzzleStage : public engine::MonoBehaviour {
public:
    void SetActive(bool state) { gameObject()->SetActive(state); }

    // Template data: equals the Id of its part (compared exactly).
    std::string Id;
};

}  // namespace PizzaGame::Views::MuzzleStage

ENGINE_TYPE(PizzaGame::Views::MuzzleStage::ShadowViewMuzzleStage, "PizzaGame.Views.MuzzleStage",
            "ShadowViewMuzzleStage");
