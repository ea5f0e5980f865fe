/*
 * Turns finger movement into mixing progress and moves the stirrer around its circle. The drag
 * callbacks keep the event data of the finger being followed in _eventData, and Follow reads it
 * every frame until a drag end or a hide clears it. The appear sequence records where _movedPart
 * started, and HideAsync sends it back there, so an appear has to come before a hide. Both store
 * their tween in _sequence, which lets a hide stop an appear that is still running.
 */
#include "Runtime/Views/SauceStage/BaseStirrer.h"

#include <cmath>

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Time.h"
#include "engine/di/IObjectResolver.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::SauceStage {

using engine::Vector2;
using engine::Vector3;

void BaseStirrer::Inject(engine::IObjectResolver& resolver) {
    _mainCamera = resolver.Resolve<MainCameraHolder>();
    _visualConfig = resolver.Resolve<Configs::VisualPizzaConfig>();
    _hintServiceProxy = resolver.Resolve<HInt::ProxyPizzaHintService>();
}

void BaseStirrer::OnBeginDrag(engine::PointerEventData& eventData) {
    // Not handed its services yet (it is still coming in): it cannot be taken.
    if (!_hintServiceProxy || !_fingers.Begin(eventData)) return;
    _hintServiceProxy->ItemDragStart();
    // Shared ownership keeps the event data alive between callbacks, since Follow reads its
    // position on frames without a drag event too.
    _eventData = eventData.shared_from_this();
}

void BaseStirrer::OnDrag(engine::PointerEventData& eventData) {
    if (!_collider2D || !_collider2D->enabled()) return;
    // A movement of (3, 4) has length 5; with ClampDelta 0.01 the step is 0.05, and a
    // _mixMultiplier of 0.5 adds 0.025 to the progress. _moveValue takes the unscaled step and has
    // no upper limit, as it only feeds the sine of the bobbing.
    const float step = std::fabs(eventData.delta.magnitude() * ClampDelta());
    _moveValue += step;
    _mixValue = engine::Mathf::Clamp01(_mixValue + step * _mixMultiplier);
    MixValueChanged.Invoke(_mixValue);
}

void BaseStirrer::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_fingers.End(eventData, *this)) {
        // Another finger takes over only if one was being followed. After a hide _eventData is
        // empty and must stay so, or the hidden stirrer would start following again.
        if (_eventData) _eventData = _fingers.First();
        return;
    }
    _hintServiceProxy->ItemDragComplete();
    DragMixComplete.Invoke(_mixValue);
    _eventData.reset();
    // With _eventData gone Follow returns early and no longer updates the moving state, so it is
    // set to still here.
    _dragStateDeterminator.Update(false);
}

void BaseStirrer::Follow(float speed, bool turn) {
    if (!_eventData) return;
    const Vector2& screen = _eventData->position;
    const Vector3 finger = _mainCamera->Value()->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
    const Vector3 centre = _centerPoint->position();
    Vector2 direction(finger.x - centre.x, finger.y - centre.y);
    const float length = direction.magnitude();
    // A finger almost on the centre has no usable direction; the zero vector avoids dividing by a
    // length near 0 and makes the centre the target.
    direction = length > 1e-5f ? direction / length : Vector2::zero;
    const Vector2 target = Vector2(centre.x, centre.y) + direction * _circleRadius;

    // The clamp prevents overshoot on a long frame: speed 7 with a frame of 0.02 s covers 0.14 of
    // the way, while 0.2 s would give 1.4 and is cut to 1.
    const float t = engine::Mathf::Clamp01(speed * engine::Time::deltaTime);
    const Vector3 position = transform()->position();
    const float x = position.x + (target.x - position.x) * t;
    const float y = position.y + (target.y - position.y) * t;
    transform()->SetPosition(Vector3(x, y, -1.0f));
    _movedPart->SetLocalPosition(Vector3(0.0f, std::sin(_moveValue) * MoveDelta(), 0.0f));

    if (turn) {
        // Angle gives an unsigned value, so directions below the centre are negated. The 90
        // degrees taken off make the up axis the pointing one: a finger straight above gives 90 -
        // 90 = 0, one to the right 0 - 90 = -90.
        float angle = direction == Vector2::zero ? 0.0f : Vector2::Angle(direction, Vector2(1.0f, 0.0f));
        if (direction.y < 0.0f) angle = -angle;
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle - 90.0f));
    }
    _dragStateDeterminator.Update(std::fabs(target.x - x) > 0.01f);
}

void BaseStirrer::StartAppearSequence(engine::CancellationToken token, float duration,
                                      engine::TweenCallback onMoveEnd) {
    // Must be read before the sequence moves _movedPart, because HideAsync uses it as the way
    // back.
    _startStripperLocalPosition = _movedPart->localPosition();
    const Vector3 top = _centerPoint->position() + Vector3(0.0f, 1.0f, 0.0f) * _circleRadius;
    engine::Tweener move = engine::DOMove(transform(), top, duration);
    if (onMoveEnd) move.OnComplete(std::move(onMoveEnd));
    // The parts run one after the other: with a duration of 1 s the move ends at 1 s, where
    // onMoveEnd runs, and the grip comes on at 1.5 s.
    _sequence = engine::DOTween::Sequence()
                    .Append(move)
                    .Append(engine::DOLocalMove(_movedPart.get(), Vector3::zero, duration * 0.5f));
    // The grip comes on only when the sequence arrives: a hide that kills it keeps the grip off.
    engine::Ref<engine::Collider2D> grip = _collider2D;
    _sequence.OnComplete([grip] {
        if (grip) grip->SetEnabled(true);
    });
    Utils::TweenExtensions::AwaitForCompleteWithKilling(_sequence, token).Forget();
}

engine::Task<> BaseStirrer::HideAsync(engine::CancellationToken token, float duration) {
    // Cleared first so that Follow stops writing the position that the hide tween is about to
    // move.
    _eventData.reset();
    if (_collider2D) _collider2D->SetEnabled(false);
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence()
                    .Append(engine::DOLocalMove(_movedPart.get(), _startStripperLocalPosition, duration * 0.5f))
                    .Append(engine::DOMoveY(transform(), -_hideYPositon, duration));
    // The wait uses a local copy, as a new appear may replace _sequence in the meantime.
    engine::Sequence sequence = _sequence;
    co_await Utils::TweenExtensions::AwaitForCompleteWithKilling(sequence, token);
}

std::vector<Vector3> BaseStirrer::GetCirclePosition() const {
    const Vector3 c = _centerPoint->position();
    const float r = _hintCircleRadius;
    // The diagonal points need equal x and y offsets of r × sin 45°: for a radius of 2 and 0.707
    // that is 1.414, which keeps them on the same circle.
    const float s = Sin45() * r;
    return {c + Vector3(0.0f, r, 0.0f),  c + Vector3(s, s, 0.0f),   c + Vector3(r, 0.0f, 0.0f),
            c + Vector3(s, -s, 0.0f),    c + Vector3(0.0f, -r, 0.0f), c + Vector3(-s, -s, 0.0f),
            c + Vector3(-r, 0.0f, 0.0f), c + Vector3(-s, s, 0.0f)};
}

void SauceStageStirrer::Update() {
    Follow(_visualConfig ? _visualConfig->DragSpeed : 0.0f, true);
}

void SauceStageStirrer::PlayAppearAnimationAsync(engine::CancellationToken token, float duration) {
    // The callback captures the sprite's Ref instead of the stirrer, and tests it because the
    // sprite may be gone when the move ends.
    engine::Ref<engine::SpriteRenderer> sprite = _spriteRenderer;
    StartAppearSequence(token, duration, [sprite] {
        if (sprite) sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;
    });
}

void SauceStageMixer::Update() { Follow(_dragSpeed, false); }

void SauceStageMixer::PlayAppearAnimationAsync(engine::CancellationToken token, float duration) {
    // The empty callback makes StartAppearSequence attach nothing to the end of the move.
    StartAppearSequence(token, duration, {});
}

}  // namespace PizzaGame::Views::SauceStage
