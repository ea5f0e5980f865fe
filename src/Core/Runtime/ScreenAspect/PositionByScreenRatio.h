#pragma once
// Where one object stands for one screen class: a world position and a local
// scale, which the editor can copy from a reference transform (TransformToPosition).
#include "Core/Runtime/ScreenAspect/ScreenAspectType.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Core::ScreenAspect {

class PositionByScreenRatio {
public:
    PositionByScreenRatio() = default;
    PositionByScreenRatio(Core::ScreenAspect::ScreenAspectType type, engine::Vector3 position,
                          engine::Vector3 scale = engine::Vector3::one, engine::Ref<engine::Transform> transform = {})
        : _screenAspectType(type), _position(position), _scale(scale), _transform(transform) {}

    Core::ScreenAspect::ScreenAspectType ScreenAspectType() const { return _screenAspectType; }
    const engine::Vector3& Position() const { return _position; }
    const engine::Vector3& Scale() const { return _scale; }

    // Copies the world position and the local scale of the reference transform.
    void TransformToPosition() {
        _position = _transform->position();
        _scale = _transform->localScale();
    }

private:
    Core::ScreenAspect::ScreenAspectType _screenAspectType = Core::ScreenAspect::ScreenAspectType::VGA;
    engine::Vector3 _position = engine::Vector3::zero;
    engine::Vector3 _scale = engine::Vector3::one;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace Core::ScreenAspect
