#pragma once
// Snapping: tweens the root so that an item ends on the centre (the world
// origin), taking `_clampSpeedValue` seconds per unit of the item's distance.
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "utility-library/Scroll/Modifiers/BaseScrollModifier.h"

namespace OstrelCore::Utils::Scroll {

class ScrollSnappingModifier : public BaseScrollModifier {
public:
    void SetSnappingModifierParameters(engine::Transform* root, float clampValue, engine::Ease ease) {
        _rootTransform = root;
        _clampSpeedValue = clampValue;
        _animationEase = ease;
    }
    // Stops a running snap where it stands.
    void OnStartScroll() { _moveTween.Kill(); }
    void SnappingContent(int id, std::function<void()> onUpdate) {
        MoveToTargetById(id, _animationEase, std::move(onUpdate));
    }
    // onUpdate runs at every update of the snap and once more at its end (also
    // for a snap of no distance). An id outside the items does nothing.
    virtual void MoveToTargetById(int id, engine::Ease ease, std::function<void()> onUpdate);

    const engine::Tween& moveTween() const { return _moveTween; }

protected:
    static void Follow(engine::Tweener tween, engine::Ease ease, const std::function<void()>& onUpdate);
    bool HasItem(int id) const { return id >= 0 && id < static_cast<int>(_childObjects.size()); }

    engine::Tween _moveTween;
    float _clampSpeedValue = 0.0f;
    engine::Ref<engine::Transform> _rootTransform;
    engine::Ease _animationEase = engine::Ease::Unset;
};

}  // namespace OstrelCore::Utils::Scroll
