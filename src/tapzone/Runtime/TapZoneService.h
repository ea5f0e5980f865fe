#pragma once
// The tap zone's service for other code: the same pointer handling as the
// controller, on the same pool and model, plus switching the receiver off and
// stopping every emitter. Registered under ITapZoneService; the game has no caller.
#include <memory>

#include "tapzone/Runtime/ITapZoneService.h"
#include "tapzone/Runtime/TapZoneController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"

namespace TapZone {

class TapZoneService : public ITapZoneService {
public:
    using Interfaces = engine::TypeList<ITapZoneService>;

    TapZoneService(engine::Ref<TapZoneView> view, std::shared_ptr<TapZoneParticlesPool> pool,
                   engine::Ref<engine::Camera> camera, std::shared_ptr<TapZoneModel> model,
                   engine::Ref<engine::Transform> root);

    void DisableEventProxyComponent() override;
    void HandlePointerDown(std::shared_ptr<engine::PointerEventData> pointer) override {
        _handlers.HandlePointerDown(std::move(pointer));
    }
    void HandlePointerUp(std::shared_ptr<engine::PointerEventData> pointer) override {
        _handlers.HandlePointerUp(std::move(pointer));
    }
    void HandlePointerDrag() override { _handlers.HandlePointerPointerDrag(); }
    void ResetParticles() override;

private:
    engine::Ref<TapZoneView> _view;
    std::shared_ptr<TapZoneModel> _model;
    TapZoneController _handlers;  // the pointer handling, never subscribed itself
};

}  // namespace TapZone

ENGINE_TYPE(TapZone::TapZoneService, "TapZone", "TapZoneService");
ENGINE_TYPE(TapZone::ITapZoneService, "TapZone", "ITapZoneService");
