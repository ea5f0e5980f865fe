/*
 * Runs the slide as a chain of tweens: BeginLeg starts one, and its completion puts the target
 * back at the initial position and calls BeginLeg again.
 */
#include "Core/Runtime/Utils/Transformations/AnimatedBackground/AnimatedBackgroundElementView.h"

#include "engine/tween/TransformTweens.h"

namespace Core::Utils::Transformations::AnimatedBackground {

void AnimatedBackgroundElementView::Initialize() {
    // Measured only here, so positions changed later need another Initialize for the speed to
    // follow.
    _fullDistance = engine::Vector2::Distance(_initialPosition, _endPosition);
    BeginLeg();
}

void AnimatedBackgroundElementView::StopMove() {
    if (_moveTween.IsActive()) _moveTween.Kill();
}

void AnimatedBackgroundElementView::BeginLeg() {
    // A repeated Initialize would otherwise leave two tweens moving the same target.
    StopMove();
    if (!(_fullDistance > 0.0f) || !(_duration > 0.0f) || !_target) return;
    const engine::Vector3& local = _target->localPosition();
    const float distance = engine::Vector2::Distance({local.x, local.y}, _endPosition);
    // With a full pass of 100 in 10 s the speed is 10, so a target 40 from the end takes 4 s.
    const float speed = _fullDistance / _duration;
    engine::Ref<AnimatedBackgroundElementView> self(this);
    _moveTween = engine::DOLocalMove(_target.get(), {_endPosition.x, _endPosition.y, 0.0f}, distance / speed)
                     .SetEase(_easeType)
                     .OnComplete([self] {
                         if (!self || !self->_target) return;
                         self->_moveTween = {};  // this leg is over: nothing to kill
                         self->_target->SetLocalPosition({self->_initialPosition.x, self->_initialPosition.y, 0.0f});
                         self->BeginLeg();
                     });
}

}  // namespace Core::Utils::Transformations::AnimatedBackground
