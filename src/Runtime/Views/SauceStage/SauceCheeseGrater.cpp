/*
 * Lets the player drag a grater over the pizza and turns the movement into a cheese value.
 * OnBeginDrag stores the finger's event data, and Update then follows the finger each frame and
 * adds progress while the grater part touches the pizza. Ending the drag chooses the next hint and
 * raises CheeseDragComplete; hiding ends a running drag without that event. Appear and hide share
 * _currentTween, and each kills the other's tween before starting its own.
 */
#include "Runtime/Views/SauceStage/SauceCheeseGrater.h"

#include <cmath>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Time.h"
#include "engine/di/IObjectResolver.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::SauceStage {

using engine::Vector3;

void SauceCheeseGrater::Inject(engine::IObjectResolver& resolver) {
    _mainCamera = resolver.Resolve<MainCameraHolder>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
}

void SauceCheeseGrater::OnBeginDrag(engine::PointerEventData& eventData) {
    // Not handed its services yet (it is still coming in): it cannot be taken.
    if (!_isEnabled || !_hintServiceProxy || !_fingers.Begin(eventData)) return;
    _hintServiceProxy->ItemDragStart();
    _dragReported = true;
    _eventData = eventData.shared_from_this();
}

void SauceCheeseGrater::ReportDragEnd() {
    // The flag pairs each reported start with one end, even if both a hide and a finger lift come
    // through here. It is set only once the hint service is known to exist, so the pointer needs
    // no test of its own.
    if (_dragReported) _hintServiceProxy->ItemDragComplete();
    _dragReported = false;
}

void SauceCheeseGrater::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_fingers.End(eventData, *this)) {
        if (_eventData) _eventData = _fingers.First();
        return;
    }
    if (!_isEnabled) {
        ReportDragEnd();
        return;
    }
    // Runs before the drag end is reported, so the new hint is already registered by then.
    SelectHintAction();
    ReportDragEnd();
    _eventData.reset();
    CheeseDragComplete.Invoke(_mixValue);
    _dragStateDeterminator.Update(false);
    SetGraterAnimationParams(false);
}

void SauceCheeseGrater::Update() {
    // Event data exists only after OnBeginDrag found the services injected, which is why the
    // camera and config are used below without tests.
    if (!_eventData) return;
    const engine::Vector2& screen = _eventData->position;
    const Vector3 finger = _mainCamera->Value()->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
    const float t = engine::Mathf::Clamp01(_visualConfig->DragSpeed * engine::Time::deltaTime);
    const Vector3 position = transform()->position();
    const float x = position.x + (finger.x - position.x) * t;
    const float y = position.y + (finger.y - position.y) * t;
    transform()->SetPosition(Vector3(x, y, -1.0f));

    bool moving = false;
    if (_graterPartCollider && _graterPartCollider->IsTouching(_pizzaCollider.get())) {
        // Progress is added per frame of contact, not per drag event. A delta of (6, 8) has length
        // 10; with ClampDelta 0.01 and _mixMultiplier 0.5 it adds 0.05, and the total stops at 1.
        const float step = std::fabs(_eventData->delta.magnitude() * ClampDelta);
        _mixValue = engine::Mathf::Clamp01(_mixValue + step * _mixMultiplier);
        CheeseValueChanged.Invoke(_mixValue);
        // Compares the finger with the x already moved this frame, and only horizontally. Without
        // contact moving stays false, so the animation and particles rest while the grater is
        // carried through the air.
        moving = std::fabs(finger.x - x) > 0.001f;
    }
    _dragStateDeterminator.Update(moving);
    SetGraterAnimationParams(moving);
}

void SauceCheeseGrater::SetGraterAnimationParams(bool isMoved) {
    if (_graterAnimator) _graterAnimator->SetFloat(AnimationSpeed, isMoved ? 1.0f : 0.0f);
    if (_graterSFX) _graterSFX->emission().SetEnabled(isMoved);
}

void SauceCheeseGrater::SelectHintAction() {
    const bool touching = _graterPartCollider && _graterPartCollider->IsTouching(_pizzaCollider.get());
    // Old actions go first so that the hints do not pile up. A grater on the pizza then gets a
    // path over it, one off the pizza a drag toward it, and without a pizza collider no hint
    // remains.
    _hintServiceProxy->RemoveAllHintAction();
    const std::string& key = gameObject()->name;
    if (touching) {
        _hintServiceProxy->AddDragHintByPointsWithBezier(key, transform(), GetHintDragPoints(), 0.0f);
    } else if (_pizzaCollider) {
        _hintServiceProxy->AddDragHintAction(key, transform(), _pizzaCollider->transform());
    }
}

std::vector<Vector3> SauceCheeseGrater::GetHintDragPoints() const {
    const Vector3 target = _pizzaCollider ? _pizzaCollider->transform()->position() : Vector3::zero;
    std::vector<Vector3> points;
    points.reserve(_hintPositions.size());
    // The stored positions are offsets from the pizza: (1, 0, 0) with the pizza at (2, -1, 0)
    // gives (3, -1, 0).
    for (const Vector3& offset : _hintPositions) points.push_back(offset + target);
    return points;
}

void SauceCheeseGrater::SetCollidersEnabled(bool state) {
    if (_collider) _collider->SetEnabled(state);
    if (_graterPartCollider) _graterPartCollider->SetEnabled(state);
}

engine::Task<> SauceCheeseGrater::AppearAsync(engine::CancellationToken token, Vector3 startPosition, float duration) {
    // Captured by the completion callback, which may run when the grater no longer exists.
    engine::Ref<SauceCheeseGrater> self(this);
    _currentTween.Kill();
    _visualization->SetActive(true);
    // Enabled only by an appear that arrives: a hide that kills it keeps them off.
    engine::Tweener move = engine::DOMove(_visualization->transform(), startPosition, duration).OnComplete([self] {
        if (self) self->SetCollidersEnabled(true);
    });
    _currentTween = move;
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

engine::Task<> SauceCheeseGrater::HideAsync(engine::CancellationToken token, float duration) {
    _currentTween.Kill();
    // Must be tested before _eventData is reset below. Once it is empty Update returns early, so
    // the moving state, animation and particles have to be stopped here.
    if (_eventData) {
        ReportDragEnd();
        _dragStateDeterminator.Update(false);
        SetGraterAnimationParams(false);
    }
    _eventData.reset();
    _fingers.LeaveAll();
    // Comes after the kill above, so an unfinished appear cannot switch the colliders on again.
    SetCollidersEnabled(false);
    engine::Tweener move = engine::DOMoveY(transform(), _hudeYPosition, duration);
    _currentTween = move;
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(move, token);
}

}  // namespace PizzaGame::Views::SauceStage
