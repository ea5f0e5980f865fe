/*
 * Ties a scene object to the list of positions and scales it may take, as plain data that is set
 * at construction and then only read.
 */
#pragma once
// One object and its placements per screen class (the first record of a class wins).
#include <vector>

#include "Core/Runtime/ScreenAspect/PositionByScreenRatio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Core::ScreenAspect {

class ObjectPositionsByScreenRatio {
public:
    ObjectPositionsByScreenRatio() = default;
    ObjectPositionsByScreenRatio(engine::Ref<engine::GameObject> sceneObject,
                                 std::vector<Core::ScreenAspect::PositionByScreenRatio> positions)
        : _sceneObject(sceneObject), _positionByScreenRatio(std::move(positions)) {}

    const engine::Ref<engine::GameObject>& SceneObject() const { return _sceneObject; }
    // This accessor hides the record type of the same name inside the class, hence the fully
    // qualified type.
    const std::vector<Core::ScreenAspect::PositionByScreenRatio>& PositionByScreenRatio() const {
        return _positionByScreenRatio;
    }

private:
    // Watches the object without owning it.
    engine::Ref<engine::GameObject> _sceneObject;
    std::vector<Core::ScreenAspect::PositionByScreenRatio> _positionByScreenRatio;
};

}  // namespace Core::ScreenAspect
