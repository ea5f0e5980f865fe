#pragma once
// Places scene objects for the current screen class each time it is enabled:
// for every entry, the first record of that class sets the object's world
// position and then its local scale; an entry without such a record is left
// alone. The class is read once per enable; later screen changes are not followed.
#include <vector>

#include "Core/Runtime/ScreenAspect/ObjectPositionsByScreenRatio.h"
#include "Core/Runtime/ScreenAspect/ScreenAspect.h"
#include "engine/scene/Component.h"

namespace Core::Utils {

class ScreenRatioFitter : public engine::MonoBehaviour {
public:
    // Editor data.
    void SetObjectPositionsByScreenRatio(std::vector<Core::ScreenAspect::ObjectPositionsByScreenRatio> entries) {
        _objectPositionsByScreenRatio = std::move(entries);
    }
    const std::vector<Core::ScreenAspect::ObjectPositionsByScreenRatio>& ObjectPositionsByScreenRatio() const {
        return _objectPositionsByScreenRatio;
    }

    void OnEnable() override;

private:
    std::vector<Core::ScreenAspect::ObjectPositionsByScreenRatio> _objectPositionsByScreenRatio;
    Core::ScreenAspect::ScreenAspect _screenAspect;
};

}  // namespace Core::Utils
