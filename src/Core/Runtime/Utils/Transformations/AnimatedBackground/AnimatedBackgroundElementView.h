#pragma once
// An element of a background that slides endlessly: from wherever its target
// stands to the end position, then back to the initial position at once, and
// again, at the constant speed of one full pass (initial to end) per Duration
// seconds. The first leg may be shorter than a full pass; every later leg is a
// whole one. Each leg eases with the element's ease.
//
// Equal initial and end positions, or a duration of 0 or less, leave the speed
// undefined: such an element does not move. The slide stops with StopMove or
// when the element is destroyed; the target stays where it is.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Core::Utils::Transformations::AnimatedBackground {

class AnimatedBackgroundElementView : public engine::MonoBehaviour {
public:
    // Editor data.
    void SetTarget(engine::Ref<engine::Transform> target) { _target = target; }
    void SetEaseType(engine::Ease ease) { _easeType = ease; }
    const engine::Vector2& InitialPosition() const { return _initialPosition; }
    void SetInitialPosition(const engine::Vector2& position) { _initialPosition = position; }
    const engine::Vector2& EndPosition() const { return _endPosition; }
    void SetEndPosition(const engine::Vector2& position) { _endPosition = position; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    // Starts the endless slide (from the target's current local position).
    void Initialize();
    // Kills the running leg where it stands.
    void StopMove();
    bool IsMoving() const { return _moveTween.IsActive(); }

    void OnDestroy() override { StopMove(); }

private:
    void BeginLeg();

    engine::Ref<engine::Transform> _target;
    float _duration = 0.0f;
    engine::Vector2 _initialPosition;
    engine::Vector2 _endPosition;
    engine::Ease _easeType = engine::Ease::Linear;
    float _fullDistance = 0.0f;
    engine::Tween _moveTween;
};

}  // namespace Core::Utils::Transformations::AnimatedBackground
