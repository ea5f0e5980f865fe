/*
 * Assembles the tap zone and puts it in the container: the view is created under the root, and the
 * service and the controller get the same pool and model, so both act on the same fingers.
 */
#include "tapzone/Runtime/TapZoneExtensions.h"

#include <memory>

#include "tapzone/Runtime/TapZoneController.h"
#include "tapzone/Runtime/TapZoneService.h"
#include "tapzone/Runtime/TapZoneView.h"

namespace TapZone {

void TapZoneExtensions::UseTapZone(engine::ContainerBuilder& builder, const TapZoneConfig& config,
                                   engine::Transform* root, engine::Camera* camera) {
    engine::Ref<TapZoneView> view = engine::Instantiate<TapZoneView>(config.TapZoneView, root);
    view->SetCanvasCamera(camera);
    auto pool = std::make_shared<TapZoneParticlesPool>(config.ParticlesView);
    auto model = std::make_shared<TapZoneModel>();
    auto service = std::make_shared<TapZoneService>(view, pool, camera, model, root);
    auto controller = std::make_shared<TapZoneController>(view, pool, camera, model, root);
    // Without this call nothing would hold the controller after the function returns.
    controller->Initialize();
    builder.RegisterInstance(view.get());
    builder.RegisterInstance(service).AsImplementedInterfaces();
}

}  // namespace TapZone
