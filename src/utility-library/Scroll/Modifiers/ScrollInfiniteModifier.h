#pragma once
// Wrap-around: an item that passes one end of the row re-enters one spacing
// beyond the other end. The borders are ± half the row's length (item count ×
// spacing / 2), set when the items are handed over; an item exactly on a border
// stays where it is.
#include "utility-library/Scroll/Modifiers/BaseScrollModifier.h"

namespace OstrelCore::Utils::Scroll {

class ScrollInfiniteModifier : public BaseScrollModifier {
public:
    float minBorder() const { return _minBorder; }
    float maxBorder() const { return _maxBorder; }

    // The coordinate an item at `position` takes: past the upper border it goes
    // one spacing below `min` (which follows it), past the lower one above `max`.
    float GetTargetByPosition(float position, float& min, float& max) const;

protected:
    void OnUpdateContentPosition() override { ReplaceObject(); }
    void OnInitChilds() override { OnSetProperties(); }
    virtual void OnSetProperties();
    virtual void ReplaceObject();

    float _minBorder = 0.0f;
    float _maxBorder = 0.0f;
};

}  // namespace OstrelCore::Utils::Scroll
