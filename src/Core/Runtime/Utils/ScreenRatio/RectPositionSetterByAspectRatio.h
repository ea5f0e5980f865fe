#pragma once
// Places one UI rectangle by the ScreenRatio class when it wakes: the point
// authored for that class becomes the anchored position, or, without
// `anchoredPosition`, the world position (x, y, 0). With no target set it uses
// the rectangle of its own object.
#include "Core/Runtime/Utils/ScreenRatio/RatioType.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Core::Utils::ScreenRatio {

class RectPositionSetterByAspectRatio : public engine::MonoBehaviour {
public:
    struct Positions {
        engine::Vector2 Vga;
        engine::Vector2 Hd;
        engine::Vector2 HdPlus;
        engine::Vector2 HdPlusPlus;
    };

    // Editor data.
    void SetTargetTransform(engine::Ref<engine::RectTransform> target) { _targetTransform = target; }
    void SetAnchoredPosition(bool anchored) { _anchoredPosition = anchored; }
    void SetPositions(const Positions& positions);

    void Awake() override;
    // Places the target for the current RatioType.
    void SetPositionByCurrentRation();

private:
    engine::Vector2 PositionFor(RatioType type) const;

    engine::Ref<engine::RectTransform> _targetTransform;
    bool _anchoredPosition = false;
    engine::Vector2 _vgaPosition;
    engine::Vector2 _hdPosition;
    engine::Vector2 _hdPlusPosition;
    engine::Vector2 _hdPlusPlusPosition;
};

}  // namespace Core::Utils::ScreenRatio
