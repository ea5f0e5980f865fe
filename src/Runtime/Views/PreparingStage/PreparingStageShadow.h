#pragma once
// The drop outline of one ingredient above the bowl. Its Id equals the Id of the
// ingredient that belongs there; its collider is what the stage's drop ray hits.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Views::PreparingStage {

class PreparingStageShadow : public engine::MonoBehaviour {
public:
    void SetActive(bool state) { gameObject()->SetActive(state); }

    // Template data: equals the Id of its ingredient (compared exactly).
    std::string Id;
};

}  // namespace PizzaGame::Views::PreparingStage

ENGINE_TYPE(PizzaGame::Views::PreparingStage::PreparingStageShadow, "PizzaGame.Views.PreparingStage",
            "PreparingStageShadow");
