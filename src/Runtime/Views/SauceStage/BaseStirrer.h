#pragma once
// The sauce stirrer, dragged in circles over the bowl. It is not a
// DraggableItemView: it takes the engine's drag callbacks itself, follows the
// finger around its circle in its own Update and reports the mixing progress.
//
// Progress: each drag event (while the grip is enabled) adds
// |sqrt(dx² + dy²) × ClampDelta| × _mixMultiplier, (dx, dy) the finger's screen
// movement of that event; the value stays within 0 and 1, never falls and
// carries over from one drag to the next. MixValueChanged is raised on every
// accepted drag event, also when the value did not change; DragMixComplete at
// every drag end with the value then.
//
// Several fingers: the drag starts with the first finger and ends when the last
// lifts (one start and one end for the hints); the stirrer follows the earliest
// finger still on it. After a hide it follows none, and the last lift still ends
// the drag.
//
// Follow, each frame while a finger is held: the target is the point of the
// circle (_centerPoint, _circleRadius) in the finger's direction from the
// centre (the centre itself when the finger is on it); the stirrer moves by
// clamp01(speed × deltaTime) of the way in x and y, at world z -1, and is moving
// while the target's x is more than 0.01 from its own. _movedPart bobs by
// sin(distance stirred) × MoveDelta.
//
// The two kinds differ in the follow speed, in turning (SauceStageStirrer turns
// its up axis from the centre toward the finger) and in what the end of the
// appear move does.
#include <memory>
#include <vector>

#include "Runtime/Configs/VisualPizzaConfig.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Utils/DragFingers.h"
#include "Runtime/Utils/DragStateDeterminant.h"
#include "Runtime/Views/MainCameraHolder.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"

namespace PizzaGame::Views::SauceStage {

class BaseStirrer : public engine::MonoBehaviour,
                    public engine::IInjectable,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    engine::Event<float> DragMixComplete;
    engine::Event<float> MixValueChanged;

    // Takes the camera holder, the tuning asset and the hint facade.
    void Inject(engine::IObjectResolver& resolver) override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    virtual float ClampDelta() const = 0;
    virtual void SetClampDelta(float value) = 0;
    virtual float MoveDelta() const = 0;
    virtual void SetMoveDelta(float value) = 0;
    virtual float Sin45() const = 0;
    virtual void SetSin45(float value) = 0;
    void Update() override = 0;
    // Started without awaiting: moves the stirrer to the top of its circle over
    // `duration`, then _movedPart home over half of it, then enables the grip. A
    // sequence already running is not killed.
    virtual void PlayAppearAnimationAsync(engine::CancellationToken token, float duration) = 0;

    // Lets go of the finger, disables the grip, kills the running sequence and
    // moves _movedPart back (half of `duration`), then the stirrer to world y
    // -_hideYPositon (`duration`). With 0 both finish at once.
    engine::Task<> HideAsync(engine::CancellationToken token, float duration);
    // The 8 points of the stirring hint, clockwise from the top, at the centre's z.
    std::vector<engine::Vector3> GetCirclePosition() const;

    engine::Transform* StripperDragPoint() const { return _stripperDragPoint.get(); }
    Utils::DragStateDeterminant& DragStateDeterminator() { return _dragStateDeterminator; }

    // Queries.
    float MixValue() const { return _mixValue; }
    bool IsFollowing() const { return _eventData != nullptr; }
    engine::Collider2D* Grip() const { return _collider2D.get(); }

    // Template data.
    float _circleRadius = 0.0f;
    float _mixMultiplier = 0.0f;
    float _hintCircleRadius = 0.0f;
    float _hideYPositon = 10.0f;
    engine::Ref<engine::Transform> _stripperDragPoint;
    engine::Ref<engine::Transform> _movedPart;
    engine::Ref<engine::Collider2D> _collider2D;
    engine::Ref<engine::Transform> _centerPoint;

protected:
    // One frame of following the finger at `speed`, turning when `turn`.
    void Follow(float speed, bool turn);
    // The appear sequence; `onMoveEnd` runs when the stirrer has reached its circle.
    void StartAppearSequence(engine::CancellationToken token, float duration, engine::TweenCallback onMoveEnd);

    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
    engine::Ref<MainCameraHolder> _mainCamera;

private:
    Utils::DragStateDeterminant _dragStateDeterminator;
    engine::Sequence _sequence;
    engine::Vector3 _startStripperLocalPosition;
    Utils::DragFingers _fingers;
    std::shared_ptr<engine::PointerEventData> _eventData;
    float _moveValue = 0.0f;
    float _mixValue = 0.0f;
};

// The stirrer that turns to face the finger; follows at VisualPizzaConfig.DragSpeed.
class SauceStageStirrer : public BaseStirrer {
public:
    float ClampDelta() const override { return _clampDelta; }
    void SetClampDelta(float value) override { _clampDelta = value; }
    float MoveDelta() const override { return _moveDelta; }
    void SetMoveDelta(float value) override { _moveDelta = value; }
    float Sin45() const override { return _sin45; }
    void SetSin45(float value) override { _sin45 = value; }
    void Update() override;
    // At the end of the move its sprite shows outside sprite masks.
    void PlayAppearAnimationAsync(engine::CancellationToken token, float duration) override;

    // Template data.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

private:
    float _clampDelta = 0.01f;
    float _moveDelta = 0.2f;
    float _sin45 = 0.707f;
};

// The mixer: no turning, its own follow speed.
class SauceStageMixer : public BaseStirrer {
public:
    float ClampDelta() const override { return _clampDelta; }
    void SetClampDelta(float value) override { _clampDelta = value; }
    float MoveDelta() const override { return _moveDelta; }
    void SetMoveDelta(float value) override { _moveDelta = value; }
    float Sin45() const override { return _sin45; }
    void SetSin45(float value) override { _sin45 = value; }
    void Update() override;
    void PlayAppearAnimationAsync(engine::CancellationToken token, float duration) override;

    // Template data.
    float _dragSpeed = 7.0f;

private:
    float _moveDelta = 0.01f;
    float _clampDelta = 0.01f;
    float _sin45 = 0.707f;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::BaseStirrer, "PizzaGame.Views.SauceStage", "BaseStirrer");
ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageStirrer, "PizzaGame.Views.SauceStage", "SauceStageStirrer");
ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageMixer, "PizzaGame.Views.SauceStage", "SauceStageMixer");
