/*
 * Applies the layouts again on each enabling, with the screen type read at that moment.
 */
#include "ParentalZone/Runtime/ScreenRatioFitManager.h"

#include "Core/Runtime/Utils/ScreenRatio/UIScreenRatioFitter.h"

namespace Core::Utils::ScreenRatio {

void ScreenRatioFitManager::OnEnable() {
    UIScreenRatioFitter::Apply(_rectLayoutsByScreenRatio, _screenAspect.GetScreenType());
}

}  // namespace Core::Utils::ScreenRatio
