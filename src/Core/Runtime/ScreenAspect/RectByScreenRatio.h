#pragma once
// The offsets of a UI rectangle for one screen class, which the editor can copy
// from a reference rectangle (CacheRect).
#include "Core/Runtime/ScreenAspect/RectBoundPositions.h"
#include "Core/Runtime/ScreenAspect/ScreenAspectType.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Core::ScreenAspect {

class RectByScreenRatio {
public:
    RectByScreenRatio() = default;
    RectByScreenRatio(Core::ScreenAspect::ScreenAspectType type, Core::ScreenAspect::RectBoundPositions bounds,
                      engine::Ref<engine::RectTransform> uiRect = {})
        : _screenAspectType(type), _uiRect(uiRect), _rectBoundPositions(bounds) {}

    Core::ScreenAspect::ScreenAspectType ScreenAspectType() const { return _screenAspectType; }
    const Core::ScreenAspect::RectBoundPositions& RectBoundPositions() const { return _rectBoundPositions; }

    // Copies the reference rectangle's offsets: Left and Bottom from its lower-left
    // offset, Right and Top from its upper-right offset.
    void CacheRect() {
        const engine::Vector2 min = _uiRect->offsetMin();
        const engine::Vector2 max = _uiRect->offsetMax();
        _rectBoundPositions.Left = min.x;
        _rectBoundPositions.Right = max.x;
        _rectBoundPositions.Top = max.y;
        _rectBoundPositions.Bottom = min.y;
    }

private:
    Core::ScreenAspect::ScreenAspectType _screenAspectType = Core::ScreenAspect::ScreenAspectType::VGA;
    engine::Ref<engine::RectTransform> _uiRect;
    Core::ScreenAspect::RectBoundPositions _rectBoundPositions;
};

}  // namespace Core::ScreenAspect
