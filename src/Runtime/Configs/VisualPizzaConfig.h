#pragma once
// The gameplay tuning asset: how dragged items follow the finger and the visual
// bundles of every pizza kind and stage kind. Registered as an instance by the
// gameplay scope; everything in it is authored (no defaults).
//
// Bundle lookup: a stage of kind K for the pizza kind P takes the first bundle,
// in array order, whose PizzaType is P and whose Stage is K. Ties go to the
// earlier bundle; a bundle of another pizza kind never matches, even when it
// comes first; no match raises "Sequence contains no matching element". Empty
// slots of the array (a bundle that was never set, or was unloaded) are passed
// over.
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Configs {

class VisualPizzaConfig : public engine::Object {
public:
    // Follow factor per second: each frame a dragged item moves by
    // clamp(DragSpeed × frame time, 0, 1) of its remaining distance to the finger.
    float DragSpeed = 0.0f;
    // Rolling progress per 100 screen pixels of vertical rolling-pin drag.
    float RollMultiplier = 0.0f;
    // Sorting value a stage gives a dragged item (added to its orders, or set).
    int DragSortingLayer = 0;
    // Factor by which a dragged item's scale grows when its drag begins.
    float DragScale = 0.0f;
    std::vector<engine::Ref<BasePizzaVisualBundle>> VisualBundles;

    // The first bundle of that pizza kind and stage kind (see the top of this file).
    engine::Ref<BasePizzaVisualBundle> GetVisualBundle(PizzaKind pizzaType, PizzaPreparationStages stage) const;

    // The same, as the stage's own bundle class. A matching bundle of another
    // class is a configuration error: InvalidCastException naming the two kinds.
    template <class TBundle>
    engine::Ref<TBundle> GetVisualBundle(PizzaKind pizzaType, PizzaPreparationStages stage) const {
        engine::Ref<BasePizzaVisualBundle> bundle = GetVisualBundle(pizzaType, stage);
        engine::Ref<TBundle> typed = engine::RefCast<TBundle>(bundle);
        if (!typed) ThrowWrongBundleClass(pizzaType, stage);
        return typed;
    }

private:
    [[noreturn]] static void ThrowWrongBundleClass(PizzaKind pizzaType, PizzaPreparationStages stage);
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::VisualPizzaConfig, "PizzaGame.Configs", "VisualPizzaConfig");
