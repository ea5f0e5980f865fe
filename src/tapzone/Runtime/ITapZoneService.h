#pragma once
// What the tap zone offers other code (the game itself calls none of it).
#include <memory>

#include "engine/input/PointerEventData.h"

namespace TapZone {

class ITapZoneService {
public:
    virtual ~ITapZoneService() = default;

    // Switches the pointer receiver off: no pointer events arrive any more.
    virtual void DisableEventProxyComponent() = 0;
    virtual void HandlePointerDown(std::shared_ptr<engine::PointerEventData> pointer) = 0;
    virtual void HandlePointerUp(std::shared_ptr<engine::PointerEventData> pointer) = 0;
    virtual void HandlePointerDrag() = 0;
    // Stops the emission of every emitter that follows a finger; they stay assigned.
    virtual void ResetParticles() = 0;
};

}  // namespace TapZone
