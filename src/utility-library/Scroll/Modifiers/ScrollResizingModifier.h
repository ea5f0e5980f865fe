#pragma once
// Resizing: every item's scale shrinks with its distance from the centre, from
// MaxObjectSize at the centre down to MinObjectSize.
#include "engine/math/Vector3.h"
#include "utility-library/Scroll/Modifiers/BaseScrollModifier.h"

namespace OstrelCore::Utils::Scroll {

class ScrollResizingModifier : public BaseScrollModifier {
public:
    float MinObjectSize = 0.6f;
    float MaxObjectSize = 1.0f;

    void SetObjectSize(float min, float max) {
        MinObjectSize = min;
        MaxObjectSize = max;
    }
    // max − |p| / spacing × min, kept within [min, max]; max at the centre.
    engine::Vector3 GetCurrentScaleByPosition(float position) const;

protected:
    void OnUpdateContentPosition() override { UpdateScrollObjectsScale(); }
    void OnInitChilds() override { UpdateScrollObjectsScale(); }
    virtual void UpdateScrollObjectsScale();
};

}  // namespace OstrelCore::Utils::Scroll
