/*
 * Moves a list of UI rectangles to the offsets recorded for the screen class that is current when
 * the component is enabled.
 */
#include "Core/Runtime/Utils/ScreenRatio/ScreenRatioFitter.h"

namespace Core::Utils::ScreenRatio {

void ScreenRatioFitter::OnEnable() { Apply(_rectLayoutsByScreenRatio, _screenAspect.GetScreenType()); }

void ScreenRatioFitter::Apply(const std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio>& layouts,
                              Core::ScreenAspect::ScreenAspectType type) {
    for (const auto& layout : layouts) {
        for (const auto& record : layout.RectByScreenRatios()) {
            if (record.ScreenAspectType() != type) continue;
            const auto& bounds = record.RectBoundPositions();
            layout.UiRect()->SetOffsetMin({bounds.Left, bounds.Bottom});
            layout.UiRect()->SetOffsetMax({bounds.Right, bounds.Top});
            // The first matching record wins and later ones of the same class are ignored. A
            // layout with no match keeps the offsets it has.
            break;
        }
    }
}

}  // namespace Core::Utils::ScreenRatio
