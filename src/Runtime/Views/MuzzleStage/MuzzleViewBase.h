#pragma once
// A draggable part of the face (an eye, the nose, the mouth). Its Id matches its
// shadow's Id, its waiting and shadow points in the tray (Index) and its picture
// on the pizza (Key). It waits with its initial look and shows its replacement
// look while held (each optional). Once on its shadow the stage awaits
// SetIngredientAsync, which ends with the part's own object inactive: that is how
// the stage tells a placed part.
#include <string>

#include "Runtime/Utils/DraggableItemView.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::MuzzleStage {

class MuzzleViewBase : public Utils::DraggableItemView {
public:
    // What the part does once it lies on its shadow.
    virtual engine::Task<> SetIngredientAsync(engine::CancellationToken token) = 0;

    const engine::Ref<engine::GameObject>& InitialMuzzle() const { return _initialMuzzle; }
    const engine::Ref<engine::GameObject>& ReplacementMuzzle() const { return _replacementMuzzle; }
    bool NeedToPlayCookingSound() const { return _needToPlayCookingSound; }

    // Template data.
    bool NeedToPlayAnimationSound = false;  // the stage plays the landing sound chosen by Id
    std::string Id;
    engine::Ref<engine::GameObject> _initialMuzzle;
    engine::Ref<engine::GameObject> _replacementMuzzle;
    bool _needToPlayCookingSound = true;  // the placing sound after the landing
};

}  // namespace PizzaGame::Views::MuzzleStage

ENGINE_TYPE(PizzaGame::Views::MuzzleStage::MuzzleViewBase, "PizzaGame.Views.MuzzleStage", "MuzzleViewBase");
