/*
 * On enable, makes one pass over the entries and writes the record matching the current screen
 * class to each entry's transform.
 */
#include "Core/Runtime/ScreenAspect/ScreenRatioFitter.h"

namespace Core::Utils {

void ScreenRatioFitter::OnEnable() {
    const auto type = _screenAspect.GetScreenType();
    for (const auto& entry : _objectPositionsByScreenRatio) {
        for (const auto& record : entry.PositionByScreenRatio()) {
            if (record.ScreenAspectType() != type) continue;
            engine::Transform* target = entry.SceneObject()->transform();
            target->SetPosition(record.Position());
            target->SetLocalScale(record.Scale());
            // Stops at the first match, so a later record of the same class cannot overwrite it.
            break;
        }
    }
}

}  // namespace Core::Utils
