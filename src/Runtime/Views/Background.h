#pragma once
// The game's backdrop, created once per game from the chosen pizza's template by
// the first stage and kept in GameBackgroundModel. It has a front view (the first
// stages) and a top-down view (the later ones), moves one of its parts between
// the table and the oven, plays the baking animation and shows the end-of-game
// particles. The fields are scene data of the template.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views {

class Background : public engine::MonoBehaviour {
public:
    static constexpr int BakingTrigger = engine::Animator::StringToHash("Baking");
    static constexpr int DisableTrigger = engine::Animator::StringToHash("Disable");

    // Front view on, top-down view off (the first stage, right after creating it).
    void EnableFrontBackground();
    // Front view off, top-down view on (every later stage when it starts).
    void EnableTopDownBackground();
    // Moves the moving part to the oven (linear, `moveDuration` seconds).
    engine::Task<> MoveToBakeAsync(engine::CancellationToken token, float moveDuration);
    // Moves the moving part back to the table.
    engine::Task<> MoveToTableAsync(engine::CancellationToken token, float moveDuration);
    // Fires "Baking", then waits as long as the baking clip lasts (scaled time).
    // Cancelling ends the wait; the animator plays on.
    engine::Task<> PlayBakingAnimationAsync(engine::CancellationToken token);
    // Fires "Disable".
    void DisableBakeAnimation();
    void ShowEndGameParticle();

    // Scene data.
    engine::Vector3 _tablePostion;                         // world position of the moving part at the table
    engine::Ref<engine::GameObject> _endGameParicle;       // inactive until shown
    engine::Ref<engine::Animator> _bakingAnimator;
    engine::AnimationClipRef _bakingClip;                  // its length is the baking wait
    engine::Ref<engine::GameObject> _frontStageBackground;
    engine::Ref<engine::GameObject> _topDownStageBackground;
    engine::Ref<engine::Transform> _targetToMove;          // the part that moves between table and oven
    engine::Vector3 _moveToBakePostion;                    // its world position at the oven

protected:
    engine::Task<> MoveTargetAsync(engine::Vector3 position, float moveDuration, engine::CancellationToken token);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};

}  // namespace PizzaGame::Views

ENGINE_TYPE(PizzaGame::Views::Background, "PizzaGame.Views", "Background");
