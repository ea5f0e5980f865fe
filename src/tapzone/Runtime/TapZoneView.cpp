/*
 * Looks up both references again when either is missing, so one already set is replaced too;
 * SetCanvasCamera needs the canvas found beforehand.
 */
#include "tapzone/Runtime/TapZoneView.h"

#include "engine/scene/GameObject.h"

namespace TapZone {

void TapZoneView::OnValidate() {
    if (EventProxy && _canvas) return;
    EventProxy = GetComponentInChildren<TapZoneEventProxyComponent>(true);
    _canvas = GetComponent<engine::Canvas>();
}

void TapZoneView::SetCanvasCamera(engine::Camera* camera) { _canvas->worldCamera = camera; }

}  // namespace TapZone
