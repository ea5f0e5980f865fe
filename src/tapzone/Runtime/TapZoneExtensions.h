#pragma once
// Installs the tap zone into a scope being configured: creates the view under the
// root (its canvas seeing through `camera`), the particle pool, the model, the
// service and the controller, starts the controller at once, and registers the
// view as an instance and the service as an instance under its interfaces.
#include "tapzone/Runtime/TapZoneConfig.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace TapZone {

class TapZoneExtensions {
public:
    static void UseTapZone(engine::ContainerBuilder& builder, const TapZoneConfig& config, engine::Transform* root,
                           engine::Camera* camera);
};

}  // namespace TapZone
