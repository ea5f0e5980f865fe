/*
 * Takes the emission module once on waking and turns each rate change into a write to it; until
 * then, or with no particle system found, rate changes do nothing.
 */
#include "tapzone/Runtime/TapZoneParticlesView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace TapZone {

void TapZoneParticlesView::Awake() {
    if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
    if (_particleSystem) _emission = _particleSystem->emission();
}

void TapZoneParticlesView::SetPosition(float x, float y, float z) {
    transform()->SetPosition(engine::Vector3(x, y, z));
}

void TapZoneParticlesView::SetRate(float rate) {
    if (_emission) _emission->SetRateOverTimeMultiplier(rate);
}

}  // namespace TapZone
