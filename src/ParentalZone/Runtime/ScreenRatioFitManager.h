#pragma once
// The parental area's UI layout per screen class. Each time it is enabled it
// lays out its rectangles exactly as UIScreenRatioFitter does: for every entry,
// the first record of the current class sets the entry's rectangle's lower-left
// offset to (Left, Bottom) and then its upper-right offset to (Right, Top); an
// entry without such a record is left alone, and a record's own reference
// rectangle is never touched. The class is read once per enable; a later change
// of screen size is not followed.
#include <vector>

#include "Core/Runtime/ScreenAspect/RectLayoutsByScreenRatio.h"
#include "Core/Runtime/ScreenAspect/ScreenAspect.h"
#include "engine/scene/Component.h"

namespace Core::Utils::ScreenRatio {

class ScreenRatioFitManager : public engine::MonoBehaviour {
public:
    // Editor data.
    void SetRectLayoutsByScreenRatio(std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio> layouts) {
        _rectLayoutsByScreenRatio = std::move(layouts);
    }
    const std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio>& RectLayoutsByScreenRatio() const {
        return _rectLayoutsByScreenRatio;
    }

    void OnEnable() override;

private:
    std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio> _rectLayoutsByScreenRatio;
    Core::ScreenAspect::ScreenAspect _screenAspect;
};

}  // namespace Core::Utils::ScreenRatio
