#pragma once
// What the event system tells handlers about a pointer (a finger, or the mouse).
//
// Identity: the event system keeps one PointerEventData per finger for the whole
// press and passes that same object to every callback of that finger, updating
// its position and delta each frame; a new press of the finger gets a new one. The
// mouse keeps one record for as long as the engine runs. Handlers receive a
// reference valid for the call; to keep the record (a dragged item following its
// finger) hold eventData.shared_from_this(), which keeps it alive and still
// updated while the press lasts. Game code may also make its own records
// (std::make_shared<PointerEventData>(EventSystem::current())).
//
// The Ref fields read as null once their object is destroyed. Handlers may write
// the fields; pointerDrag in particular hands the drag to another receiver (see
// EventSystem::HandOverDrag).
#include <memory>
#include <vector>

#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace engine {

class EventSystem;

enum class InputButton { Left, Right, Middle };

class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
public:
    explicit PointerEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~PointerEventData() = default;

    int pointerId = 0;        // finger id; -1 for the left mouse button
    Vector2 position;         // screen pixels, this frame
    Vector2 delta;            // position minus the previous frame's position; zero at the press
    Vector2 pressPosition;    // where the press began
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;

    Ref<GameObject> pointerEnter;    // the object the pointer is over (hover)
    Ref<GameObject> pointerPress;    // the handler of the press (pointer down, or click when none)
    Ref<GameObject> rawPointerPress; // the object hit at the press
    Ref<GameObject> pointerClick;    // the click handler found at the press
    Ref<GameObject> pointerDrag;     // the drag handler; receives begin, drag and end drag
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and its ancestors that got an enter

    RaycastResult pointerCurrentRaycast;  // this frame's front hit
    RaycastResult pointerPressRaycast;    // the front hit at the press

    bool eligibleForClick = false;  // cleared once a drag begins elsewhere or the press ends
    bool dragging = false;          // begin drag was sent and end drag not yet
    bool useDragThreshold = true;   // a handler of the potential drag may turn the threshold off
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled time of the press

    // The camera of the current / press hit's space; null for an overlay canvas.
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

    // A handler may mark the event as used; the flag is cleared before each frame's dispatch.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* currentEventSystem() const { return eventSystem_; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

}  // namespace engine
