#pragma once
// TweenExtensions of the game core (the gameplay has a namesake in PizzaGame::Utils).
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace Core::Utils::Extensions::TweenExtensions {

// Finishes when the tween completes or is killed. Cancelling the token kills the
// tween where it stands (not completing it) and ends the wait as cancelled. The
// tween's OnComplete is replaced (it releases the token registration).
engine::Task<> AwaitForCompleteWithKilling(engine::Tween tween, engine::CancellationToken cancellationToken);

// Rotation tweens to the current Euler angles (0 to 360 degrees) with one angle replaced.
engine::Tweener DORotateX(engine::Transform* target, float xValue, float duration,
                          engine::RotateMode mode = engine::RotateMode::Fast);
engine::Tweener DORotateY(engine::Transform* target, float yValue, float duration,
                          engine::RotateMode mode = engine::RotateMode::Fast);
engine::Tweener DORotateZ(engine::Transform* target, float zValue, float duration,
                          engine::RotateMode mode = engine::RotateMode::Fast);

}  // namespace Core::Utils::Extensions::TweenExtensions
