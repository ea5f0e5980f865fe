#pragma once
// The tap zone's canvas: its pointer receiver and the canvas whose world camera
// is the gameplay camera.
#include "tapzone/Runtime/TapZoneEventProxyComponent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace TapZone {

class TapZoneView : public engine::MonoBehaviour {
public:
    // Fills a missing reference: the receiver with the first one in the view's
    // hierarchy, the canvas with the one on the view's own object. Templates call
    // it once they are built, as the editor does when it validates the view.
    void OnValidate();
    void SetCanvasCamera(engine::Camera* camera);

    // Scene data.
    engine::Ref<TapZoneEventProxyComponent> EventProxy;
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace TapZone

ENGINE_TYPE(TapZone::TapZoneView, "TapZone", "TapZoneView");
