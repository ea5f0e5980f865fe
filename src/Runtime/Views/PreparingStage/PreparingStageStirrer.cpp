/*
 * Turns pointer events into mixing progress and into a finger to follow. The finger list decides
 * which finger counts and when the last one has left, while _eventData holds the followed finger
 * from Follow until the stirring ends. Drag events only raise the progress; Update alone moves and
 * tilts the stirrer, and does so as long as _eventData is set. Inject has to come first, since
 * both paths use what it resolves.
 */
#include "Runtime/Views/PreparingStage/PreparingStageStirrer.h"

#include <cmath>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"
#include "engine/di/IObjectResolver.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::PreparingStage {

void PreparingStageStirrer::Inject(engine::IObjectResolver& resolver) {
    _mainCamera = resolver.Resolve<MainCameraHolder>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
}

void PreparingStageStirrer::OnPointerDown(engine::PointerEventData& eventData) { _fingers.Press(eventData); }

void PreparingStageStirrer::OnPointerUp(engine::PointerEventData& eventData) {
    // A finger that never dragged gets no drag end: when it was the last one, the stirring ends here.
    if (_fingers.Leave(eventData)) EndStirring();
}

// As the rolling pin's: a stirring carried on by a finger that only pressed the
// stirrer ends as the stirrer goes out.
void PreparingStageStirrer::OnDisable() {
    if (_fingers.GoOut(*gameObject())) EndStirring();
}

void PreparingStageStirrer::OnBeginDrag(engine::PointerEventData& eventData) {
    // A later finger's drag start is ignored here; OnDrag picks that finger up once it has become
    // the first.
    if (_fingers.IsFirst(eventData)) Follow(eventData);
}

void PreparingStageStirrer::Follow(engine::PointerEventData& eventData) {
    // Shares ownership of the event data, so that Update can still read it after this callback has
    // returned.
    _eventData = eventData.shared_from_this();
    if (_fingers.Begin(eventData)) _hintServiceProxy->ItemDragStart();
}

void PreparingStageStirrer::OnDrag(engine::PointerEventData& eventData) {
    // With the collider off, as HideAsync leaves it, a drag adds no progress and no other finger
    // takes over.
    if (!_fingers.IsFirst(eventData) || !_collider2D->enabled()) return;
    // The finger that took over from a lifted first finger is followed from now on,
    // also when the lifted one never dragged.
    if (_eventData.get() != &eventData) Follow(eventData);
    // With a multiplier of 0.5, a delta of -40 adds 0.5 × 0.4 = 0.2, so 0.3 becomes 0.5 and 0.9
    // stops at 1.
    _mixValue = engine::Mathf::Clamp01(_mixValue + _mixMultiplier * std::fabs(eventData.delta.x * 0.01f));
    // Raised for each accepted drag event, even when the value already stands at 1, so listeners
    // must cope with repeats.
    MixValueChanged.Invoke(_mixValue);
}

void PreparingStageStirrer::OnEndDrag(engine::PointerEventData& eventData) {
    if (_fingers.End(eventData, *this)) EndStirring();
}

void PreparingStageStirrer::StopDrag() {
    _eventData.reset();
    if (_fingers.LeaveAll()) ReportEnd();
}

void PreparingStageStirrer::EndStirring() {
    // Cleared before the event, so EndDrag listeners already find IsFollowing() false; the hint
    // service hears of the end after them.
    _eventData.reset();
    EndDrag.Invoke();
    ReportEnd();
}

void PreparingStageStirrer::ReportEnd() {
    _hintServiceProxy->ItemDragComplete();
    // Update returns early when no finger is followed, so the moving state has to be reset here.
    _dragStateDeterminant.Update(false);
}

void PreparingStageStirrer::Update() {
    if (!_eventData) return;
    engine::Camera& camera = *_mainCamera->Value();
    const engine::Vector2& screen = _eventData->position;
    engine::Vector3 finger = camera.ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
    float targetX = engine::Mathf::Clamp(finger.x, _leftDragBound, _rightDragBound);
    // At DragSpeed 10 and a frame of 0.02 s, t is 0.2, a fifth of the remaining way; the clamp
    // keeps a long frame from overshooting the target.
    float t = engine::Mathf::Clamp01(_visualConfig->DragSpeed * engine::Time::deltaTime);

    engine::Vector3 position = transform()->position();
    float x = position.x + (targetX - position.x) * t;
    transform()->SetPosition(engine::Vector3(x, position.y, 0.0f));

    float span = _rightRotationDragBound - _leftRotationDragBound;
    // With tilt bounds -2 and 2, a target x of 1 gives 3 / 4 = 0.75. The target is used, not the
    // eased x, so the tilt runs ahead of the movement.
    float tilt = span == 0.0f ? 0.0f : engine::Mathf::Clamp01((targetX - _leftRotationDragBound) / span);
    transform()->SetRotation(engine::Quaternion::Lerp(engine::Quaternion::Euler(0.0f, 0.0f, _leftRotationBound),
                                                      engine::Quaternion::Euler(0.0f, 0.0f, _rightRotationBound),
                                                      tilt));
    // Compares with the new x, so what counts is the distance left after this frame's step.
    _dragStateDeterminant.Update(std::fabs(targetX - x) > 0.01f);
}

engine::Task<> PreparingStageStirrer::PlayAppearAnimationAsync(std::function<void()> action,
                                                               engine::CancellationToken token) {
    engine::Ref<PreparingStageStirrer> self(this);
    // Enabled before the wait, so the stirrer can already be dragged while it appears.
    _collider2D->SetEnabled(true);
    _animator->Play(_appearAnimation->name());
    if (action && _additionalSounds) action();
    co_await engine::Delay(_appearAnimation->length() + 0.1f, false, engine::PlayerLoopTiming::Update, token);
    if (!self) co_return;
    if (_disablingAnimator) _animator->SetEnabled(false);
    AddHintAction();
    if (_additionalSounds) StirrerPrepared.Invoke();
}

void PreparingStageStirrer::AddHintAction() {
    _hintServiceProxy->EnableHint();
    engine::Vector3 point = _hintPoint->position();
    // With the hint point at x 0.5 and bounds -1.5 and 1.5, the path goes to x -2.5 and then to
    // 3.5.
    std::vector<engine::Vector3> path{point + engine::Vector3(2.0f * _leftDragBound, 0.0f, 0.0f),
                                      point + engine::Vector3(2.0f * _rightDragBound, 0.0f, 0.0f)};
    _hintServiceProxy->AddDragHintByPoints(_hintPoint->gameObject()->name, _hintPoint.get(), path,
                                           _hintDurationPerMeter);
}

engine::Task<> PreparingStageStirrer::HideAsync(std::function<void()> action, engine::CancellationToken token) {
    _collider2D->SetEnabled(false);
    if (action && _additionalSounds) action();
    engine::Tweener rise = engine::DOMoveY(transform(), 10.0f, 1.0f);
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(rise, token);
}

}  // namespace PizzaGame::Views::PreparingStage
