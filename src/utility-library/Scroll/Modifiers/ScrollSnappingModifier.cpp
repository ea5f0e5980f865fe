/*
 * Centres an item by moving the root that carries it; the tween is kept so that the next snap or
 * drag can stop it.
 */
#include "utility-library/Scroll/Modifiers/ScrollSnappingModifier.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"

namespace OstrelCore::Utils::Scroll {

void ScrollSnappingModifier::Follow(engine::Tweener tween, engine::Ease ease, const std::function<void()>& onUpdate) {
    tween.SetEase(ease);
    if (onUpdate) tween.OnUpdate(onUpdate).OnComplete(onUpdate);
}

void ScrollSnappingModifier::MoveToTargetById(int id, engine::Ease ease, std::function<void()> onUpdate) {
    // Comes before the checks, so even an unknown id stops the running snap.
    _moveTween.Kill();
    if (!HasItem(id) || !_rootTransform) return;
    engine::Transform& item = *_childObjects[id];
    // From the root's world position, so the item lands on the origin whatever the root's parent.
    engine::Vector3 root = _rootTransform->position();
    // With the root at 3 and the item at 5 the target is −2: both move by −5 and the item lands on
    // 0.
    engine::Vector3 target(root.x - item.position().x, root.y - item.position().y, 0.0f);
    float duration = _clampSpeedValue * std::fabs(AxisOf(item));
    engine::Tweener tween = engine::DOMove(_rootTransform.get(), target, duration);
    Follow(tween, ease, onUpdate);
    _moveTween = tween;
}

}  // namespace OstrelCore::Utils::Scroll
