#pragma once
// An ingredient of the cutting stage, cut along its cut lines in order. It lies
// in its spot as a whole (_fullObject); laid on the board (SetOnBoardStage) it
// shows its board picture and its first cut line becomes active. Each cut
// switches the line off, waits for the blade, shows the pictures of that step,
// plays the particles at the line and punches the left part; then the next line
// becomes active. In the first frame after the last cut, Sliced is raised once.
//
// Clicks: the engine reports a click on the ingredient or on an enabled child
// collider (the current line, while the ingredient's own collider is off on the
// board). It raises Clicked only after the first cut of the current series and
// while a line is left to cut, so the first cut always takes the knife.
//
// Bad template data is logged and the step skipped: a step without its pictures,
// a cut line that is not a box collider (its width is left alone).
#include <vector>

#include "Runtime/Utils/DraggableItemView.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Views::CutStage {

class IngredientCutView : public Utils::DraggableItemView, public engine::IPointerClickHandler {
public:
    using Pictures = std::vector<engine::Ref<engine::GameObject>>;
    using Lines = std::vector<engine::Ref<engine::Collider2D>>;

    engine::Event<IngredientCutView*> Clicked;
    engine::Event<> HalfSliced;
    engine::Event<IngredientCutView*> Sliced;

    void Start() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // One cut of the current line; ends when the step (and, for a double cut, the turn) is over.
    virtual engine::Task<> PlayCutAnimationAsync(float delayBeforeCut, engine::CancellationToken token);
    // Slides out to x _hideXPosition, then deactivates the ingredient.
    engine::Task<> HideAsync(engine::CancellationToken token);
    void SetOnBoardStage();
    // False when sliced or no line is left to cut.
    bool IsTouching(const engine::Collider2D* collider) const;
    bool TryGetCutTransform(engine::Transform*& cutTransform) const;
    // The current line's (x, y − _yOffset): where the knife stops to cut it.
    engine::Vector2 GetCutPosition() const;
    void SetCutColliderSizes(float width);
    void SetCutCollidersMinSize() { SetCutColliderSizes(_colliderXRange.x); }
    void SetCutCollidersMaxSize() { SetCutColliderSizes(_colliderXRange.y); }
    virtual void SetActiveState(int index);
    void PlayParticlesAtPosition(float x, float y);
    void CompleteFirstStageOfSlicing() { HalfSliced.Invoke(); }

    // Editor tools: every 2D collider of the children (inactive ones too); the position.
    void CacheCutColliders();
    void CachePosition();

    const std::string& Id() const { return _id; }
    bool IsSliced() const { return _sliced; }
    int StageIndex() const { return _stageIndex; }
    int LineCount() const { return static_cast<int>(_cutColliders.size()); }
    const Lines& CutColliders() const { return _cutColliders; }

    // Template data.
    std::string _id;  // key of the ingredient's cut sound
    Pictures _leftSideCutStages;
    Pictures _rightSideCutStages;
    Lines _cutColliders;  // box colliders, in cutting order
    engine::Ref<engine::GameObject> _fullObject;
    engine::Ref<engine::GameObject> _fullOnDesk;
    engine::Ref<engine::GameObject> _leftSideRoot;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Vector2 _colliderXRange;  // x: line width while the knife is held; y: otherwise
    engine::Vector2 PositionOnStage;
    float _punchRatio = 0.1f;
    float _punchDuration = 0.3f;
    float _moveOutDuration = 0.8f;
    float _hideXPosition = -30.0f;
    float _punchElasticRatio = 0.0f;
    float _yOffset = 4.5f;

protected:
    // Steps (a) to (e) of a cut: line off, the pause, the step's pictures, the
    // particles and the punch. False when cancelled.
    engine::Task<> PlayCutSequenceAsync(float delayBeforeCut, engine::CancellationToken token);
    void SetLineActive(int index, bool state);
    void HidePictures(const Pictures& pictures);

    int _stageIndex = 0;
    bool _sliced = false;
};

}  // namespace PizzaGame::Views::CutStage

ENGINE_TYPE(PizzaGame::Views::CutStage::IngredientCutView, "PizzaGame.Views.CutStage", "IngredientCutView");
