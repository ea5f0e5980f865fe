#pragma once
// The cutting stage of the animal pizza: its bundle is the chosen animal's.
#include <vector>

#include "Runtime/Configs/AnimalCutStageData.h"
#include "Runtime/Controllers/AnimalVisualBundleProvider.h"
#include "Runtime/Controllers/CuttingStage.h"

namespace PizzaGame::Controllers {

class AnimalCutStage : public CuttingStage {
public:
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override {
        return _provider.GetVisualBundleByAnimalType(_gameModel->AdditionalTypeData, _data);
    }

    // Editor data: one entry per animal, each a PizzaCutStageVisualBundle.
    std::vector<Configs::AnimalCutStageData> _data;

private:
    AnimalVisualBundleProvider _provider;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::AnimalCutStage, "PizzaGame.Controllers", "AnimalCutStage");
