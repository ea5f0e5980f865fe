#pragma once
// The handler interfaces of the event system. A component receives a pointer
// event by implementing the interface; the event system sends it to the first
// object in the hit object's parent chain that has an active, enabled component
// implementing it (see ExecuteEvents), and to every such component on that object,
// in component order.
//
// Collider messages (IMouseHandler) are different: they go only to the components
// of the collider's own object, for fingers and the mouse alike.
namespace engine {

class PointerEventData;

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

// Press and release messages of 2D colliders. A finger (or the mouse) pressing a
// collider sends OnMouseDown to its object, OnMouseDrag every following frame
// while held, and at the release OnMouseUp, then OnMouseUpAsButton when the
// release is over the same collider. Override what you need.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine
