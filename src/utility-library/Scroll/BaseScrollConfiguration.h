#pragma once
// The carousel's settings, read live: a flag changed at run time takes effect
// the next time the behaviour looks at it (drag begin, content move, settled move).
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "utility-library/Scroll/ScrollType.h"

namespace OstrelCore::Utils::Scroll {

class BaseScrollConfiguration : public engine::MonoBehaviour {
public:
    ScrollType _scrollType = ScrollType::Horizontal;
    float _clampSpeedValue = 1.0f;         // factor of the release speed that becomes the inertia
    float _clampDragValue = 1.0f;          // factor of the pointer's travel that moves the content
    float _clampInertiaDelayValue = 1.0f;  // seconds of coasting per unit of inertia
    float _inertiaRestriction = 1.0f;      // largest inertia (per-frame displacement), either sign
    int _countObjectsCreatedBeforeCurrent = 3;
    float _hideObjectBorderPosition = 10.0f;  // items this far from the centre or farther are hidden
    float _distanceObjectsValue = 5.0f;       // spacing (world units; degrees for the wheel)
    bool isScrollInfinite = false;
    bool isScrollSnapping = false;
    engine::Ease _animationCurveEase = engine::Ease::Unset;  // inertia and snapping
    float _snapAnimationDurationClampValue = 0.1f;            // seconds of snapping per unit of distance
    bool isScrollShouldResizing = false;
    float _objectMinSizeValue = 0.6f;
    float _objectMaxSizeValue = 1.0f;  // the current item's scale
    bool _selfInitialize = true;

    ScrollType GetScrollType() const { return _scrollType; }
    float ClampSpeedValue() const { return _clampSpeedValue; }
    float ClampDragValue() const { return _clampDragValue; }
    float ClampInertiaDelayValue() const { return _clampInertiaDelayValue; }
    float InertiaRestriction() const { return _inertiaRestriction; }
    int CountObjectsCreatedBeforeCurrent() const { return _countObjectsCreatedBeforeCurrent; }
    float HideObjectBorderPosition() const { return _hideObjectBorderPosition; }
    float DistanceObjectsValue() const { return _distanceObjectsValue; }
    // Spacing must stay positive: other values are ignored.
    void SetDistanceObjectsValue(float value) {
        if (value > 0.0f) _distanceObjectsValue = value;
    }
    engine::Ease AnimationCurveEase() const { return _animationCurveEase; }
    float SnapAnimationDurationClampValue() const { return _snapAnimationDurationClampValue; }
    float ObjectMinSizeValue() const { return _objectMinSizeValue; }
    float ObjectMaxSizeValue() const { return _objectMaxSizeValue; }
    bool SelfInitialize() const { return _selfInitialize; }
};

}  // namespace OstrelCore::Utils::Scroll
