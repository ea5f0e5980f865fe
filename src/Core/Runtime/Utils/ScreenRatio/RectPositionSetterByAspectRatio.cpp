/*
 * Awake settles the target and then calls SetPositionByCurrentRation, which classifies the screen,
 * gets the matching point from PositionFor and writes it to the target.
 */
#include "Core/Runtime/Utils/ScreenRatio/RectPositionSetterByAspectRatio.h"

#include "Core/Runtime/Utils/ScreenRatio/ScreenRatio.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace Core::Utils::ScreenRatio {

void RectPositionSetterByAspectRatio::SetPositions(const Positions& positions) {
    _vgaPosition = positions.Vga;
    _hdPosition = positions.Hd;
    _hdPlusPosition = positions.HdPlus;
    _hdPlusPlusPosition = positions.HdPlusPlus;
}

void RectPositionSetterByAspectRatio::Awake() {
    if (!_targetTransform) _targetTransform = GetComponent<engine::RectTransform>();
    SetPositionByCurrentRation();
}

void RectPositionSetterByAspectRatio::SetPositionByCurrentRation() {
    // Still empty when the object has no RectTransform of its own, or when this is called before
    // Awake with no target set.
    if (!_targetTransform) {
        engine::Debug::LogWarningFormat("[RectPositionSetterByAspectRatio] {0} has no UI rectangle to place",
                                        gameObject()->name);
        return;
    }
    // The screen size is read anew here, so another call after a resize uses the new class. At
    // 1920 by 1080 the class is HD and _hdPosition is used.
    const engine::Vector2 point = PositionFor(ScreenRatio().Type());
    if (_anchoredPosition)
        _targetTransform->SetAnchoredPosition(point);
    else
        _targetTransform->SetPosition({point.x, point.y, 0.0f});
}

engine::Vector2 RectPositionSetterByAspectRatio::PositionFor(RatioType type) const {
    switch (type) {
        case RatioType::VGA: return _vgaPosition;
        case RatioType::HD: return _hdPosition;
        case RatioType::HD_PLUS: return _hdPlusPosition;
        case RatioType::HD_PLUS_PLUS: return _hdPlusPlusPosition;
    }
    return _vgaPosition;
}

}  // namespace Core::Utils::ScreenRatio
