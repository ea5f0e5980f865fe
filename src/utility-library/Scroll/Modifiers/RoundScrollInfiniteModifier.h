#pragma once
// The wheel's wrap-around, in normalised z angles (degrees), with the borders of
// the linear row. The lower border is tested first; an item exactly on a border
// stays where it is.
#include "utility-library/Scroll/Modifiers/ScrollInfiniteModifier.h"

namespace OstrelCore::Utils::Scroll {

class RoundScrollInfiniteModifier : public ScrollInfiniteModifier {
public:
    float GetTargetByRotation(float angle, float& min, float& max) const;

protected:
    void ReplaceObject() override;
};

}  // namespace OstrelCore::Utils::Scroll
