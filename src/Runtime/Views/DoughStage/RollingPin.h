#pragma once
// The rolling pin of the dough stage, dragged up and down over the dough. It is
// not a DraggableItemView: it follows its finger itself, only along y and within
// its drag bounds, stretches its roller picture with its height and rocks from
// side to side while it is moved.
//
// Fingers (DragFingers, counted from their press). Every finger pressed on the
// pin is listed in press order; only the
// first one drags it: its drag events are passed on (OnDragEvent) and set the
// height the pin eases to. A second finger does nothing while the first is down;
// when the first lifts, the second (now first) carries on without a new drag
// start. EndDrag is raised when the last finger has left the pin. The hint
// facade hears one drag start and one drag end per drag, whatever the fingers
// do, also when the pin stopped being draggable meanwhile.
//
// Follow, each frame while CanBeDragged once a drag began: target y = the last
// finger position's world y (through the main camera, depth 0) clamped to the
// drag bounds; the pin moves by clamp01(DragSpeed × deltaTime) of the way in y
// (x unchanged, z 0); the roller's drawn height goes from its initial height at
// the lower bound to _offsetValue at the upper bound; the pin is moving while
// |target y − y| > 0.01. After the finger lifts the pin eases on to the last
// finger height and then reports rest.
//
// Wobble, on every accepted drag event: the rotation moves toward a target by
// _rotationSpeed × deltaTime (normalised interpolation); once its z is within 0.1
// of the target's, a new target is drawn: an angle between the two rotation
// bounds about the view axis, negative when the old target's z was 0 or more,
// positive otherwise.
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
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::DoughStage {

class RollingPin : public engine::MonoBehaviour,
                   public engine::IInjectable,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;

    // The followed finger moved (its pointer data: the stage reads the movement).
    engine::Event<PointerData> OnDragEvent;
    // The last finger left the pin.
    engine::Event<> EndDrag;
    // A drag of the first finger began.
    engine::Event<> BeginDrag;

    // Takes the gameplay camera, the tuning asset and the hint facade.
    void Inject(engine::IObjectResolver& resolver) override;

    // Engine callbacks.
    void Awake() override;
    void OnEnable() override { CanBeDragged = true; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;

    // Enables or disables the collider (touches reach the pin only through it).
    void SetActiveCollider(bool state);
    // Moves the pin to world y _yPositionOnShow over _moveOutDuration.
    engine::Task<> ShowAsync(engine::CancellationToken token);
    // Disables the collider, nudges the pin up by 1 over _bounceDuration, then
    // moves it to world y _hideXPosition over _moveOutDuration.
    engine::Task<> HideAsync(engine::CancellationToken token);
    // Enables hints and registers, under the pin's object name, a drag from the
    // pin down to the lower bound, up to the upper bound and back.
    void AddHintActions();

    Utils::DragStateDeterminant& DragStateDeterminator() { return _dragStateDeterminant; }

    // Queries.
    bool CanMove() const { return _canMove; }
    engine::Vector2 InitRollerTextureSize() const { return _initRollerTextureSize; }
    int TouchCount() const { return _fingers.Count(); }

    // Cleared by the stage when it ends: the pin then ignores fingers and stays.
    bool CanBeDragged = true;

    // Template data.
    engine::Ref<engine::SpriteRenderer> _rollerSpriteRenderer;  // drawn in a stretchable size
    engine::Ref<engine::Collider2D> _collider2D;
    float _rotationSpeed = 0.0f;
    float _lowerDragBound = 0.0f;  // world y range the pin may follow
    float _upperDragBound = 0.0f;
    engine::Vector2 _rotationBounds;  // smallest and largest wobble angle, degrees
    float _offsetValue = 0.0f;        // roller height at the upper bound
    float _yPositionOnShow = 4.67f;
    float _moveOutDuration = 0.8f;
    float _hideXPosition = -25.0f;  // the world y the pin ends at when hidden
    float _hintDurationPerMeter = 0.25f;
    float _bounceDuration = 0.3f;

private:
    // The first finger's drag starts the pin's (once per drag).
    void BeginPinDrag(engine::PointerEventData& eventData);
    // The last finger has left the pin.
    void EndPinDrag();
    void Wobble();

    Utils::DragStateDeterminant _dragStateDeterminant;
    Utils::DragFingers _fingers;
    engine::Vector2 _initRollerTextureSize;
    engine::Vector2 _movePosition;
    bool _canMove = false;
    engine::Quaternion _randomRotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<Configs::VisualPizzaConfig> _visualConfig;
    std::shared_ptr<HInt::ProxyPizzaHintService> _hintServiceProxy;
    engine::Ref<MainCameraHolder> _mainCamera;
};

}  // namespace PizzaGame::Views::DoughStage

ENGINE_TYPE(PizzaGame::Views::DoughStage::RollingPin, "PizzaGame.Views.DoughStage", "RollingPin");
