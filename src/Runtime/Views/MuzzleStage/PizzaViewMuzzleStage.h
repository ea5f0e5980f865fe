#pragma once
// The pizza of the face stage (one template per dough shape) with the complete
// face drawn on it, part by part.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::MuzzleStage {

class PizzaViewMuzzleStage : public engine::MonoBehaviour {
public:
    // The whole face shown, whatever was shown before.
    void SetFinalStateImmediately() {
        for (const auto& part : _muzzleIngredient)
            if (part) part->SetActive(true);
    }

    // Template data.
    std::vector<engine::Ref<engine::GameObject>> _muzzleIngredient;
};

}  // namespace PizzaGame::Views::MuzzleStage

ENGINE_TYPE(PizzaGame::Views::MuzzleStage::PizzaViewMuzzleStage, "PizzaGame.Views.MuzzleStage", "PizzaViewMuzzleStage");
