#pragma once
// The bowl of the preparation stage: the pictures of the ingredients inside it,
// shown one by one as the ingredients land, and the dough pictures by mixing
// progress (the first for no progress, the last for full progress).
//
// Lookups follow the bundle's contract: an Id that no bowl picture has raises
// "Sequence contains no matching element", an index outside the dough pictures
// ArgumentOutOfRangeException; neither changes what is shown.
#include <string>
#include <vector>

#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::PreparingStage {

class PreparingStageBowl : public engine::MonoBehaviour {
public:
    // Activates the pictures' root when it is inactive, then shows the first
    // picture whose Id equals `id`.
    void SetActiveIngredient(const std::string& id);
    int MixStagesCount() const { return static_cast<int>(_mixStages.size()); }
    // Hides every dough picture, then shows picture `index`.
    void ShowMixStageByIndex(int index);

    // Queries.
    // The dough picture shown last (-1 before any was shown).
    int ShownMixStage() const;

    // Template data.
    std::vector<engine::Ref<PreparingStageIngredient>> _ingredients;
    std::vector<engine::Ref<engine::GameObject>> _mixStages;
    engine::Ref<engine::GameObject> _ingredientsRoot;
};

}  // namespace PizzaGame::Views::PreparingStage

ENGINE_TYPE(PizzaGame::Views::PreparingStage::PreparingStageBowl, "PizzaGame.Views.PreparingStage",
            "PreparingStageBowl");
