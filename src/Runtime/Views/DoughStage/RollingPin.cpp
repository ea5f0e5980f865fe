/*
 * Pointer callbacks pass fingers through _fingers, raise the drag events and store the last screen
 * position; Update turns that position into motion frame by frame. Wobble is the exception, as it
 * rotates the pin straight from OnDrag. _canMove links the two halves: the first accepted drag
 * sets it and only Awake clears it, so easing goes on after the finger lifts. Inject has to run
 * before that drag, because Update then dereferences _mainCamera and _visualConfig.
 */
#include "Runtime/Views/DoughStage/RollingPin.h"

#include <cmath>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/IObjectResolver.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::DoughStage {

void RollingPin::Inject(engine::IObjectResolver& resolver) {
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
    _mainCamera = resolver.Resolve<MainCameraHolder>();
}

void RollingPin::Awake() {
    // The pin starts untouchable, and ShowAsync does not change that: SetActiveCollider(true) has
    // to be called separately.
    SetActiveCollider(false);
    if (_rollerSpriteRenderer) _initRollerTextureSize = _rollerSpriteRenderer->size();
    _canMove = false;
}

void RollingPin::OnPointerDown(engine::PointerEventData& eventData) { _fingers.Press(eventData); }

void RollingPin::OnPointerUp(engine::PointerEventData& eventData) {
    if (_fingers.Leave(eventData)) EndPinDrag();
}

// A finger left only pressing the pin (the one that rolled it lifted) has no
// drag for the engine to end when the pin goes out: the pin's drag ends here.
void RollingPin::OnDisable() {
    if (_fingers.GoOut(*gameObject())) EndPinDrag();
}

void RollingPin::OnBeginDrag(engine::PointerEventData& eventData) {
    if (CanBeDragged && _fingers.IsFirst(eventData)) BeginPinDrag(eventData);
}

void RollingPin::BeginPinDrag(engine::PointerEventData& eventData) {
    if (!_fingers.Begin(eventData)) return;
    if (_hintServiceProxy) _hintServiceProxy->ItemDragStart();
    BeginDrag.Invoke();
}

void RollingPin::OnDrag(engine::PointerEventData& eventData) {
    if (!CanBeDragged || !_fingers.IsFirst(eventData) || !_collider2D || !_collider2D->enabled()) return;
    // A finger that took over from a first one that never dragged starts the drag here.
    BeginPinDrag(eventData);
    _canMove = true;
    _movePosition = eventData.position;
    OnDragEvent.Invoke(eventData.shared_from_this());
    Wobble();
}

void RollingPin::OnEndDrag(engine::PointerEventData& eventData) {
    if (_fingers.End(eventData, *this)) EndPinDrag();
}

void RollingPin::EndPinDrag() {
    // The hint call comes before the CanBeDragged test, so a drag cut short by clearing that flag
    // is still closed for the hints, while EndDrag listeners hear nothing.
    if (_hintServiceProxy) _hintServiceProxy->ItemDragComplete();
    if (CanBeDragged) EndDrag.Invoke();
}

void RollingPin::Update() {
    // Without the _canMove test the pin would ease toward the default _movePosition before any
    // finger had dragged it.
    if (!CanBeDragged || !_canMove) return;
    engine::Camera& camera = *_mainCamera->Value();
    engine::Vector3 finger = camera.ScreenToWorldPoint(engine::Vector3(_movePosition.x, _movePosition.y, 0.0f));
    const float targetY = engine::Mathf::Clamp(finger.y, _lowerDragBound, _upperDragBound);
    // With DragSpeed 10 and a frame of 0.02 s, t is 0.2 and the pin covers a fifth of the gap. The
    // clamp to 1 stops a long frame from overshooting.
    const float t = engine::Mathf::Clamp01(_visualConfig->DragSpeed * engine::Time::deltaTime);

    const engine::Vector3 position = transform()->position();
    const float y = position.y + (targetY - position.y) * t;
    transform()->SetPosition(engine::Vector3(position.x, y, 0.0f));

    const float span = _upperDragBound - _lowerDragBound;
    // The fraction uses targetY, not the eased y, so the roller stretches ahead of the pin. With
    // bounds -2 and 2 and a target of 1, f is 0.75; an initial height of 1 and an _offsetValue of
    // 3 then give 2.5. Equal bounds give 0 instead of a division by zero.
    const float f = span == 0.0f ? 0.0f : engine::Mathf::Clamp01((targetY - _lowerDragBound) / span);
    if (_rollerSpriteRenderer) {
        const engine::Vector2 initial = _initRollerTextureSize;
        const float width = _rollerSpriteRenderer->size().x;
        _rollerSpriteRenderer->SetSize(
            engine::Vector2(initial.x + f * (width - initial.x), initial.y + f * (_offsetValue - initial.y)));
    }
    _dragStateDeterminant.Update(std::fabs(targetY - y) > 0.01f);
}

void RollingPin::Wobble() {
    const engine::Quaternion current = transform()->rotation();
    transform()->SetRotation(
        engine::Quaternion::Lerp(current, _randomRotation, _rotationSpeed * engine::Time::deltaTime));
    // This z is the quaternion's component, the sine of half the angle, not degrees: a turn of 20
    // degrees gives about 0.17.
    if (std::fabs(transform()->rotation().z - _randomRotation.z) > 0.1f) return;
    const float magnitude = engine::Random::Range(_rotationBounds.x, _rotationBounds.y);
    const float angle = _randomRotation.z >= 0.0f ? -magnitude : magnitude;
    _randomRotation = engine::Quaternion::Euler(0.0f, 0.0f, angle);
}

void RollingPin::SetActiveCollider(bool state) {
    if (_collider2D) _collider2D->SetEnabled(state);
}

engine::Task<> RollingPin::ShowAsync(engine::CancellationToken token) {
    engine::Tweener move = engine::DOMoveY(transform(), _yPositionOnShow, _moveOutDuration);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

engine::Task<> RollingPin::HideAsync(engine::CancellationToken token) {
    // While CanBeDragged and _canMove are both true, Update keeps pulling y toward the last finger
    // height, so CanBeDragged has to be cleared before this move.
    SetActiveCollider(false);
    const float y = transform()->position().y;
    engine::Sequence sequence = engine::DOTween::Sequence()
                                    .Append(engine::DOMoveY(transform(), y + 1.0f, _bounceDuration))
                                    .Append(engine::DOMoveY(transform(), _hideXPosition, _moveOutDuration));
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(sequence, token);
}

void RollingPin::AddHintActions() {
    if (!_hintServiceProxy) return;
    _hintServiceProxy->EnableHint();
    const float x = transform()->position().x;
    std::vector<engine::Vector3> path{engine::Vector3(x, _lowerDragBound, 0.0f),
                                      engine::Vector3(x, _upperDragBound, 0.0f)};
    _hintServiceProxy->AddDragHintByPoints(gameObject()->name, transform(), path, _hintDurationPerMeter);
}

}  // namespace PizzaGame::Views::DoughStage
