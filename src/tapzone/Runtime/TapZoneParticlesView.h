#pragma once
// One finger's particle emitter. Emission is switched by its rate: 40 particles a
// second while a finger holds it, 0 otherwise, so particles already emitted fade
// out by themselves after the release.
#include <optional>

#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace TapZone {

class TapZoneParticlesView : public engine::MonoBehaviour {
public:
    static constexpr float EmissionRate = 40.0f;

    // Takes the emission module (of the own particle system when none was set).
    void Awake() override;

    void SetPosition(float x, float y, float z);
    void EnableEmission() { SetRate(EmissionRate); }
    void DisableEmission() { SetRate(0.0f); }

    // Scene data.
    engine::Ref<engine::ParticleSystem> _particleSystem;

private:
    void SetRate(float rate);

    std::optional<engine::ParticleSystem::EmissionModule> _emission;
};

}  // namespace TapZone

ENGINE_TYPE(TapZone::TapZoneParticlesView, "TapZone", "TapZoneParticlesView");
