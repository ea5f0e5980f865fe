/*
 * Passes pointer events to a controller it owns, built over the same view and model that it uses
 * itself to switch the receiver off and silence the emitters.
 */
#include "tapzone/Runtime/TapZoneService.h"

namespace TapZone {

TapZoneService::TapZoneService(engine::Ref<TapZoneView> view, std::shared_ptr<TapZoneParticlesPool> pool,
                               engine::Ref<engine::Camera> camera, std::shared_ptr<TapZoneModel> model,
                               engine::Ref<engine::Transform> root)
    : _view(view), _model(model), _handlers(view, std::move(pool), std::move(camera), model, std::move(root)) {}

void TapZoneService::DisableEventProxyComponent() { _view->EventProxy->SetEnabled(false); }

void TapZoneService::ResetParticles() {
    // Entries stay in the model; only their rates drop to 0.
    for (const TapZoneModel::Entry& entry : _model->ParticlesByEventData)
        if (TapZoneParticlesView* particles = entry.Particles.get()) particles->DisableEmission();
}

}  // namespace TapZone
