#pragma once
// A stage of the animal pizza: the stage `TStage` with the bundle of the animal
// the child chose with the dough (AnimalVisualBundleProvider), from its editor
// list of one bundle per animal. Only the bundle lookup differs from `TStage`.
#include <vector>

#include "Runtime/Configs/AnimalCutStageData.h"
#include "Runtime/Controllers/AnimalVisualBundleProvider.h"

namespace PizzaGame::Controllers {

template <class TStage>
class AnimalStage : public TStage {
public:
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override {
        return _provider.GetVisualBundleByAnimalType(this->_gameModel->AdditionalTypeData, _data);
    }

    // Editor data: one entry per animal, each a bundle of the class `TStage` reads.
    std::vector<Configs::AnimalCutStageData> _data;

private:
    AnimalVisualBundleProvider _provider;
};

}  // namespace PizzaGame::Controllers
