#pragma once
// The filling pictures of one flavour, authored inside the waffle views (the
// dough plate and the waffle iron each keep a list and use the first record of
// the chosen flavour).
#include <vector>

#include "Runtime/Configs/DoughIngredient.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Utils {

struct WaffleDough {
    std::vector<engine::Ref<engine::GameObject>> FillingStages;  // in fill order
    Configs::DoughIngredient Type = Configs::DoughIngredient::Vanilla;

    // The first record of `flavour`; raises "Sequence contains no matching element" when none.
    static const WaffleDough& FirstOfType(const std::vector<WaffleDough>& doughs, Configs::DoughIngredient flavour) {
        for (const WaffleDough& dough : doughs)
            if (dough.Type == flavour) return dough;
        throw engine::NoMatchingElement();
    }
};

}  // namespace PizzaGame::Utils
