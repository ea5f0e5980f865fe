#pragma once
// The tap zone's pointer receiver: turns every finger on the screen into events.
//
// It sees every touch without taking it from the game underneath. It is not a
// raycast target (a target would take the fingers it covers away from the items
// below it); instead it reads the frame's touches in Update and follows each
// finger through the engine's live pointer record of that finger, taken when the
// finger goes down. So the record it hands out is the very object the game's own
// handlers get for that finger, and it keeps being updated while the press lasts.
// Fingers already down when the component is enabled are not followed; disabling
// it forgets the fingers it follows (no up events for them).
//
// Per finger and frame: going down raises PointedDown; moving raises PointerDrag
// once the finger is the event system's drag threshold away from where it went
// down (PointerDragBegin first, the frame it gets there); lifting or cancelling
// raises PointedUp, then Clicked when it never dragged, or PointerDragEnd when it
// did. Pausing and resuming the application raise ApplicationPaused.
#include <memory>
#include <vector>

#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace TapZone {

class TapZoneEventProxyComponent : public engine::MonoBehaviour {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;

    engine::Event<PointerData> PointedDown;
    engine::Event<PointerData> PointedUp;
    engine::Event<> PointerDrag;
    engine::Event<PointerData> PointerDragBegin;
    engine::Event<> PointerDragEnd;
    engine::Event<> Clicked;
    engine::Event<> ApplicationPaused;

    void Update() override;
    void OnDisable() override { _fingers.clear(); }
    void OnApplicationPause(bool) override { ApplicationPaused.Invoke(); }

    // How many fingers it follows now.
    int FollowedCount() const { return static_cast<int>(_fingers.size()); }

private:
    struct Finger {
        int fingerId = 0;
        PointerData pointer;
        bool dragging = false;
    };

    std::vector<Finger> _fingers;
};

}  // namespace TapZone

ENGINE_TYPE(TapZone::TapZoneEventProxyComponent, "TapZone", "TapZoneEventProxyComponent");
