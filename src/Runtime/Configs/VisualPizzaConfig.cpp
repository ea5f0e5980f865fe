/*
 * Finds a stage's visual bundle by scanning the authored list in order; the templated overload in
 * the header runs this lookup first and comes to the throwing helper only when its cast yields
 * null.
 */
#include "Runtime/Configs/VisualPizzaConfig.h"

#include <string>

namespace PizzaGame::Configs {

engine::Ref<BasePizzaVisualBundle> VisualPizzaConfig::GetVisualBundle(PizzaKind pizzaType,
                                                                      PizzaPreparationStages stage) const {
    for (const auto& bundle : VisualBundles) {
        BasePizzaVisualBundle* candidate = bundle.get();
        if (candidate && candidate->PizzaType == pizzaType && candidate->Stage == stage) return bundle;
    }
    // An empty list ends here too, so a caller never gets a null bundle back.
    throw engine::NoMatchingElement();
}

void VisualPizzaConfig::ThrowWrongBundleClass(PizzaKind pizzaType, PizzaPreparationStages stage) {
    throw engine::InvalidCastException("The visual bundle of " + engine::TypeRegistry::EnumName(pizzaType) + " " +
                                       engine::TypeRegistry::EnumName(stage) + " is not of the stage's bundle class");
}

}  // namespace PizzaGame::Configs
