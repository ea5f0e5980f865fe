/*
 * Keeps a table of pressed fingers and their emitters in step with the receiver's events. An entry
 * in _model joins a pointer record to the emitter borrowed from _pool, and lives from press to
 * release or pause. Drag events carry no position: each update reads it afresh from the stored
 * records.
 */
#include "tapzone/Runtime/TapZoneController.h"

namespace TapZone {

TapZoneController::TapZoneController(engine::Ref<TapZoneView> view, std::shared_ptr<TapZoneParticlesPool> pool,
                                     engine::Ref<engine::Camera> camera, std::shared_ptr<TapZoneModel> model,
                                     engine::Ref<engine::Transform> root)
    : _view(std::move(view)),
      _pool(std::move(pool)),
      _camera(std::move(camera)),
      _model(std::move(model)),
      _root(std::move(root)) {}

void TapZoneController::Initialize() {
    // shared_from_this works only once a shared_ptr owns the object, so this subscription cannot
    // move into the constructor.
    std::shared_ptr<TapZoneController> self = shared_from_this();
    TapZoneEventProxyComponent& proxy = *_view->EventProxy;
    proxy.PointedDown.Add([self](std::shared_ptr<engine::PointerEventData> pointer) {
        self->HandlePointerDown(std::move(pointer));
    });
    proxy.PointedUp.Add([self](std::shared_ptr<engine::PointerEventData> pointer) {
        self->HandlePointerUp(std::move(pointer));
    });
    proxy.PointerDrag.Add([self] { self->HandlePointerPointerDrag(); });
    proxy.ApplicationPaused.Add([self] { self->HandleApplicationPause(); });
}

void TapZoneController::HandlePointerDown(std::shared_ptr<engine::PointerEventData> pointer) {
    if (_model->Contains(pointer.get())) return;
    engine::Ref<TapZoneParticlesView> particles = _pool->Get();
    particles->transform()->SetParent(_root.get(), true);
    particles->EnableEmission();
    // The entry has to be stored before the update below, which walks the model and so places the
    // new emitter too. The pointer is moved from here and must not be used afterwards.
    _model->ParticlesByEventData.push_back(TapZoneModel::Entry{std::move(pointer), particles});
    UpdateParticlesPositions();
}

void TapZoneController::HandlePointerUp(std::shared_ptr<engine::PointerEventData> pointer) {
    TapZoneModel::Entry* entry = _model->Find(pointer.get());
    if (!entry) return;
    if (TapZoneParticlesView* particles = entry->Particles.get()) particles->DisableEmission();
    // Returned before Remove, because entry points into the model and is no longer valid once
    // removed.
    _pool->Return(entry->Particles, false);
    _model->Remove(pointer.get());
}

void TapZoneController::HandleApplicationPause() {
    for (const TapZoneModel::Entry& entry : _model->ParticlesByEventData) {
        if (TapZoneParticlesView* particles = entry.Particles.get()) particles->DisableEmission();
        _pool->Return(entry.Particles, false);
    }
    // Cleared only after the loop, since removing entries one by one would disturb the iteration.
    _model->ParticlesByEventData.clear();
}

void TapZoneController::UpdateParticlesPositions() {
    for (const TapZoneModel::Entry& entry : _model->ParticlesByEventData) {
        TapZoneParticlesView* particles = entry.Particles.get();
        // An emitter destroyed meanwhile is skipped; its entry stays until the release or a pause.
        if (!particles) continue;
        engine::Vector3 position = GetPosition(*entry.Pointer);
        particles->SetPosition(position.x, position.y, position.z);
    }
}

engine::Vector3 TapZoneController::GetPosition(const engine::PointerEventData& pointer) const {
    engine::Vector3 world = _camera->ScreenToWorldPoint(engine::Vector3(pointer.position.x, pointer.position.y, 0.0f));
    world.z = 0.0f;
    return world;
}

}  // namespace TapZone
