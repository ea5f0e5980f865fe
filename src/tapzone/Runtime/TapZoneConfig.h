#pragma once
// The tap zone's settings asset: the canvas that observes the fingers and the
// particle emitter that follows one finger.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace TapZone {

class TapZoneConfig : public engine::Object {
public:
    engine::Prefab TapZoneView;    // its root holds a TapZoneView
    engine::Prefab ParticlesView;  // its root holds a TapZoneParticlesView
};

}  // namespace TapZone

ENGINE_TYPE(TapZone::TapZoneConfig, "TapZone", "TapZoneConfig");
