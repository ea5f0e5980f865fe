#pragma once
// The basil branch of the cutting stage's last phase: the leaves hang on the
// branch at their spots; a leaf held shows its shadow and shakes the branch; a
// leaf dropped on ShadowDragZone is shown on the plate in slot Number (1-based).
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::CutStage {

class BasilHarvest : public engine::MonoBehaviour {
public:
    static constexpr int PlayTrigger = engine::Animator::StringToHash("Play");
    static constexpr float BranchMoveDuration = 1.0f;
    static constexpr float BranchLeftOfZone = 0.5f;

    // Shows the plate and moves it to x _plateXPosition over _duration.
    engine::Task<> PlayPlateAnimationAsync(engine::CancellationToken token);
    // Shows the branch and moves it to 0.5 left of `position` over 1 s.
    engine::Task<> PlayBasilBranchAppearanceAnimationAsync(engine::Vector3 position, engine::CancellationToken token);
    void ShowBranchAnimation();
    // Shows plate picture number − 1; a number outside the plate's pictures is logged and shows nothing.
    void ShowLeafOnPlate(int number);
    void ChangeVisibilityOfLeafShadow(bool state);

    // Template data.
    engine::Ref<engine::Collider2D> ShadowDragZone;
    std::vector<engine::Ref<engine::Transform>> PositionsOfLeaves;
    engine::Ref<engine::GameObject> BasilBranch;
    engine::Ref<engine::GameObject> _leafShadow;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::GameObject>> _leavesOnPlate;
    engine::Ref<engine::GameObject> _basilPlate;
    float _plateXPosition = 5.5f;
    float _duration = 0.6f;
};

}  // namespace PizzaGame::Views::CutStage

ENGINE_TYPE(PizzaGame::Views::CutStage::BasilHarvest, "PizzaGame.Views.CutStage", "BasilHarvest");
