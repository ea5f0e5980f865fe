#pragma once
// Picks an animal stage's bundle by the animal the child chose with the dough
// (GameModel::AdditionalTypeData): "Bear", "Cat" and "Rabbit" exactly (case
// matters); any other text, an empty one included, gives the bear. The bundle is
// that of the first entry of the animal; none is InvalidOperationException.
#include <string>
#include <vector>

#include "Runtime/Configs/AnimalCutStageData.h"
#include "Runtime/Configs/AnimalKind.h"
#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Controllers {

class AnimalVisualBundleProvider {
public:
    static Configs::AnimalKind AnimalOf(const std::string& typeData);
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundleByAnimalType(
        const std::string& typeData, const std::vector<Configs::AnimalCutStageData>& animalsData) const;
};

}  // namespace PizzaGame::Controllers
