/*
 * Reads the screen class on enable and passes it with the stored layouts to Apply, which is static
 * and so works on the given list alone.
 */
#include "Core/Runtime/Utils/ScreenRatio/RectLayoutsFitter.h"

namespace Core::Utils::ScreenRatio {

void RectLayoutsFitter::OnEnable() { Apply(_rectLayoutsByScreenRatio, _screenAspect.GetScreenType()); }

void RectLayoutsFitter::Apply(const std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio>& layouts,
                              Core::ScreenAspect::ScreenAspectType type) {
    for (const auto& layout : layouts) {
        for (const auto& record : layout.RectByScreenRatios()) {
            if (record.ScreenAspectType() != type) continue;
            const auto& bounds = record.RectBoundPositions();
            // Signs pass through unchanged: Left 10, Bottom 20, Right -10, Top -20 give (10, 20)
            // and (-10, -20).
            layout.UiRect()->SetOffsetMin({bounds.Left, bounds.Bottom});
            layout.UiRect()->SetOffsetMax({bounds.Right, bounds.Top});
            break;
        }
    }
}

}  // namespace Core::Utils::ScreenRatio
