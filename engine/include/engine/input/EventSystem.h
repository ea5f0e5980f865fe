#pragma once
// The event system: turns each frame's touches and the simulated mouse into
// pointer events, in the input phase (3) of every frame. There is exactly one,
// owned by the engine (EventSystem::current() is never null); Application::Reset
// returns it to its defaults.
//
// Per pointer and frame, in this order (a pointer = a finger, or the left mouse
// button as pointer -1 once the simulated mouse has been used):
//  1. raycast: the front hit under the pointer (RaycastAll);
//  2. collider messages (IMouseHandler) when the hit is a 2D collider;
//  3. press: pointer enter, OnPointerDown (bubbling to the first handler), then
//     the drag handler is looked up (bubbling) and gets OnInitializePotentialDrag;
//  4. move: enter and exit as the hit changes;
//  5. drag, when the pointer moved this frame and has a drag handler: OnBeginDrag
//     once the pointer is pixelDragThreshold pixels or more from its press position
//     (10 by default), then OnDrag in that frame and in every later frame in which
//     it moves. When the drag handler is not the pressed object, the pressed
//     object gets OnPointerUp as the drag begins and can no longer be clicked;
//  6. release: OnPointerUp to the pressed object; OnPointerClick when no drag
//     began and the release is over the pressed object's click handler; OnDrop;
//     OnEndDrag when a drag began; then pointer exit.
// Fingers are processed in Input's touch order; each has its own record.
//
// A drag ends with its receiver: when a drag handler of the object receiving a
// pointer's drag goes out (deactivated, disabled or destroyed), that drag ends
// at once: the object's end-drag handlers that were receiving it get OnEndDrag
// (the one going out included), and the pointer drags nothing more until it is
// lifted and pressed again. A drag that had not begun is dropped silently.
//
// Handing a pointer over: a handler may set eventData.pointerDrag to another
// object; from then on that object receives OnDrag and OnEndDrag. HandOverDrag does
// it completely. Observing every touch without taking it: read Input::touches()
// in Update and, for the finger's live record, GetPointerEventData(fingerId).
#include <memory>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class BaseRaycaster;
class Behaviour;

class EventSystem {
public:
    static EventSystem* current();

    int pixelDragThreshold = 10;  // pixels between press and begin drag

    // Every hit under the pointer's position, front first: UI hits (canvases that
    // carry a GraphicRaycaster) before 2D colliders; among UI hits, overlay
    // canvases first, higher sorting order first, then later drawn (higher depth)
    // within a canvas, then nearer, then the canvas enabled later; colliders in
    // Physics2D::GetRayIntersectionAll order through Camera::main.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The live record of a pointer that is down (finger id, or -1 for the mouse), or null.
    std::shared_ptr<PointerEventData> GetPointerEventData(int pointerId) const;
    // Whether the pointer is over an object that some raycaster hits.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Makes receiver's drag handler (bubbling from receiver) take over the
    // pointer's drag: pointerDrag becomes it, it gets OnBeginDrag now, the press can
    // no longer click, and the next drag and end-drag events go to it. Returns
    // false (and changes nothing) when receiver has no drag handler.
    bool HandOverDrag(PointerEventData& eventData, GameObject* receiver);

    // Raycaster registration (BaseRaycaster does it in OnEnable / OnDisable).
    void AddRaycaster(BaseRaycaster* raycaster);
    void RemoveRaycaster(BaseRaycaster* raycaster);
    // Enable order of a registered raycaster (later is higher); -1 if not registered.
    int RegistrationOrder(const BaseRaycaster* raycaster) const;

    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

private:
    struct Pointer;
    EventSystem();
    ~EventSystem();
    friend struct EventSystemAccess;

    void Process();
    void ProcessTouch(const struct Touch& touch);
    void ProcessMouse();
    void ProcessPress(Pointer& pointer, bool pressed, bool released, bool exitOnRelease);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessColliders(Pointer& pointer, bool pressed, bool released);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    void Raycast(PointerEventData& data);
    Pointer& GetPointer(int pointerId, bool& created);
    void RemovePointer(int pointerId);
    void ResetState();
    // The drags received by the object of a behaviour that goes out end now.
    void EndDragsOf(Behaviour& receiver);
    void SendEndDrag(GameObject& object, Behaviour& receiver, PointerEventData& data);
    void SendBeginDrag(GameObject& receiver, PointerEventData& data);

    std::vector<std::unique_ptr<Pointer>> pointers_;
    struct Registration {
        Ref<BaseRaycaster> raycaster;
        int order;
    };
    std::vector<Registration> raycasters_;
    int nextRegistration_ = 0;
    std::vector<RaycastResult> cache_;
    bool mouseWasDown_ = false;
    const PointerEventData* beginning_ = nullptr;     // the record whose begin is being sent
    std::vector<std::shared_ptr<ObjectLife>> begun_;  // its handlers that have heard it
};

}  // namespace engine
