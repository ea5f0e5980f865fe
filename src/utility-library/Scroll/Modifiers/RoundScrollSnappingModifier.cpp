/*
 * Snaps the wheel by tweening the root's rotation, with both target and duration taken from the
 * item's world angle.
 */
#include "utility-library/Scroll/Modifiers/RoundScrollSnappingModifier.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"

namespace OstrelCore::Utils::Scroll {

void RoundScrollSnappingModifier::MoveToTargetById(int id, engine::Ease ease, std::function<void()> onUpdate) {
    _moveTween.Kill();
    if (!HasItem(id) || !_rootTransform) return;
    engine::Vector3 item = _childObjects[id]->eulerAngles();
    // With the root at 30 and the item at 20 the target is 10, which brings the item to 0.
    engine::Vector3 target = _rootTransform->eulerAngles() - item;
    float duration = std::fabs(ScrollDirection::ClampAngle(item.z) * _clampSpeedValue);
    engine::Tweener tween = engine::DORotate(_rootTransform.get(), target, duration);
    Follow(tween, ease, onUpdate);
    _moveTween = tween;
}

}  // namespace OstrelCore::Utils::Scroll
