#pragma once
// A source of pointer hits that the event system asks every frame, such as the
// UI's GraphicRaycaster on a canvas. A raycaster takes part while it is active and
// enabled (it registers itself in OnEnable). 2D colliders need no raycaster
// component: the event system casts through Camera::main itself.
#include <climits>
#include <vector>

#include "engine/input/RaycastResult.h"
#include "engine/scene/Component.h"

namespace engine {

class PointerEventData;

class BaseRaycaster : public MonoBehaviour {
public:
    // Appends this raycaster's hits under the pointer, in any order; the event
    // system sorts all hits (see EventSystem::RaycastAll).
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera whose space the hits are in; null for screen-space overlay.
    virtual Camera* eventCamera() const = 0;
    // Between raycasters, higher sorts first (an overlay canvas: its sorting
    // order, then its render order; INT_MIN for the others).
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
