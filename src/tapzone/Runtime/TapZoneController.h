#pragma once
// Gives every finger an emitter: a press takes one from the pool under the root,
// switches its emission on and places it at the finger; every drag update moves
// every finger's emitter to its own finger's current position; a release switches
// the emitter off and returns it to the pool still active, so its particles fade
// out; a pause or resume does that for all of them and forgets every finger (their
// later releases are ignored, their drags move nothing until a new press).
// Positions are the camera's world points of the fingers' screen positions, with z 0.
//
// The controller is not registered anywhere: the receiver's event handlers own it
// (Initialize subscribes it), so it lives as long as the tap-zone view.
#include <memory>

#include "tapzone/Runtime/ComponentPool.h"
#include "tapzone/Runtime/TapZoneModel.h"
#include "tapzone/Runtime/TapZoneParticlesView.h"
#include "tapzone/Runtime/TapZoneView.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace TapZone {

using TapZoneParticlesPool = ComponentPool<TapZoneParticlesView>;

class TapZoneController : public std::enable_shared_from_this<TapZoneController> {
public:
    TapZoneController(engine::Ref<TapZoneView> view, std::shared_ptr<TapZoneParticlesPool> pool,
                      engine::Ref<engine::Camera> camera, std::shared_ptr<TapZoneModel> model,
                      engine::Ref<engine::Transform> root);

    // Subscribes to the receiver's down, up, drag and pause events. The
    // controller must be held by a std::shared_ptr.
    void Initialize();

    // A second press of a pointer that already has an emitter is ignored.
    void HandlePointerDown(std::shared_ptr<engine::PointerEventData> pointer);
    // A pointer without an emitter is ignored.
    void HandlePointerUp(std::shared_ptr<engine::PointerEventData> pointer);
    void HandlePointerPointerDrag() { UpdateParticlesPositions(); }
    void HandleApplicationPause();
    void UpdateParticlesPositions();
    engine::Vector3 GetPosition(const engine::PointerEventData& pointer) const;

private:
    engine::Ref<TapZoneView> _view;
    std::shared_ptr<TapZoneParticlesPool> _pool;
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<TapZoneModel> _model;
    engine::Ref<engine::Transform> _root;
};

}  // namespace TapZone
