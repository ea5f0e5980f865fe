#pragma once
// The wheel's snapping: turns the root so that an item stands at angle 0.
#include "utility-library/Scroll/Modifiers/ScrollSnappingModifier.h"

namespace OstrelCore::Utils::Scroll {

class RoundScrollSnappingModifier : public ScrollSnappingModifier {
public:
    void MoveToTargetById(int id, engine::Ease ease, std::function<void()> onUpdate) override;
};

}  // namespace OstrelCore::Utils::Scroll
