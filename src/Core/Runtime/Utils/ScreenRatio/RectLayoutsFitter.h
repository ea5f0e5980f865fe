#pragma once
// Lays out UI rectangles for the current screen class each time it is enabled:
// for every entry, the first record of that class sets the entry's rectangle's
// lower-left offset to (Left, Bottom) and then its upper-right offset to
// (Right, Top); an entry without such a record is left alone, and a record's own
// reference rectangle is never touched. The class is read once per enable; a
// later change of screen size is not followed. The game's fitter and the
// parental area's are this behaviour under their own names.
#include <vector>

#include "Core/Runtime/ScreenAspect/RectLayoutsByScreenRatio.h"
#include "Core/Runtime/ScreenAspect/ScreenAspect.h"
#include "engine/scene/Component.h"

namespace Core::Utils::ScreenRatio {

class RectLayoutsFitter : public engine::MonoBehaviour {
public:
    // Editor data.
    void SetRectLayoutsByScreenRatio(std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio> layouts) {
        _rectLayoutsByScreenRatio = std::move(layouts);
    }
    const std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio>& RectLayoutsByScreenRatio() const {
        return _rectLayoutsByScreenRatio;
    }

    void OnEnable() override;

    // Applies the records of `type` to the layouts.
    static void Apply(const std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio>& layouts,
                      Core::ScreenAspect::ScreenAspectType type);

private:
    std::vector<Core::ScreenAspect::RectLayoutsByScreenRatio> _rectLayoutsByScreenRatio;
    Core::ScreenAspect::ScreenAspect _screenAspect;
};

}  // namespace Core::Utils::ScreenRatio
