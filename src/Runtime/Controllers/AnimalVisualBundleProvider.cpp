/*
 * Turns the chosen animal's text into an enum value and scans the stage's entries for it, so
 * unknown text ends in the bear's bundle, or in the exception when the list has no bear.
 */
#include "Runtime/Controllers/AnimalVisualBundleProvider.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Controllers {

using Configs::AnimalKind;

AnimalKind AnimalVisualBundleProvider::AnimalOf(const std::string& typeData) {
    if (typeData == "Bear") return AnimalKind::Bear;
    if (typeData == "Cat") return AnimalKind::Cat;
    if (typeData == "Rabbit") return AnimalKind::Rabbit;
    return AnimalKind::Bear;
}

engine::Ref<Configs::BasePizzaVisualBundle> AnimalVisualBundleProvider::GetVisualBundleByAnimalType(
    const std::string& typeData, const std::vector<Configs::AnimalCutStageData>& animalsData) const {
    const AnimalKind animal = AnimalOf(typeData);
    // The first entry of the animal decides even if its Stage is null, in which case the caller
    // receives null.
    for (const Configs::AnimalCutStageData& entry : animalsData)
        if (entry.Type == animal) return entry.Stage;
    throw engine::InvalidOperationException("Sequence contains no matching element: no bundle of the animal " +
                                            engine::TypeRegistry::EnumName(animal));
}

}  // namespace PizzaGame::Controllers
