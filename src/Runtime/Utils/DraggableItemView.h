#pragma once
// The base component of every draggable gameplay item (ingredients, knife, face
// parts). It binds itself to the first finger that presses it and turns that
// finger's engine pointer callbacks into its own begin, drag and end events; it
// offers the moves, scale changes and draw-order changes that stages apply.
//
// Fingers (DragFingers): the drag begins with the first finger that drags the
// item while it may be dragged and ends when the last finger on it has left; the
// item follows the earliest of them still on it (Finger). A finger that presses
// the item while it is being dragged is on it from its press: the drag carries on
// with it when the others lift, whether or not it has begun to drag by then, and
// ends with its lift. A drag whose item goes out under the finger (hidden,
// deactivated, destroyed) ends then, as the engine ends it, or, when only
// fingers that never dragged are left on it (the engine ends no drag for them),
// as the item is disabled. The press handlers
// also keep the press on the item, so that nothing under it takes the finger as
// a tap.
//
// The three events are named ...Event because the engine callbacks that feed them
// carry the plain names (OnBeginDrag, OnDrag, OnEndDrag). Handlers run in
// subscription order; ItemDragController subscribes before the stages do.
#include <memory>
#include <vector>

#include "Runtime/Utils/DragFingers.h"
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace PizzaGame::Utils {

class DraggableItemView : public engine::MonoBehaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;

    // The synthetic drop point of a drag ended by a focus change: off every screen.
    static constexpr float FocusLostDropCoordinate = 10000.0f;

    // Drag of this item ended (the pointer the engine passed).
    engine::Event<PointerData, DraggableItemView*> OnEndDragEvent;
    // The followed finger moved during a drag.
    engine::Event<PointerData, DraggableItemView*> OnDragEvent;
    // A drag of this item began (the first finger's record).
    engine::Event<PointerData, DraggableItemView*> OnBeginDragEvent;
    // A stage cancelled the drag (StopDrag).
    engine::Event<DraggableItemView*> DragStopped;

    // The item may be dragged; set when the item wakes, cleared and set by stages.
    bool CanBeDragged = false;
    // Set by ItemDragController when it accepts the item; cleared after the frame
    // in which the drag ended, so end handlers still see it set.
    bool InDrag = false;

    // Engine callbacks.
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The finger the item follows: the earliest one still dragging it, or none.
    PointerData Finger() const { return _fingers.First(); }

    // The home position (world x, y) that MoveToInitPosition returns to; set by
    // whoever lays the items out (the origin otherwise).
    void SetInitPosition(float x, float y) { _initPosition = engine::Vector2(x, y); }
    engine::Vector2 GetInitPosition() const { return _initPosition; }
    // Sets the world position at once.
    void SetPosition(float x, float y, float z);
    // Kills the running move and tweens the world position to (x, y, 0) over
    // MoveTime() seconds with the tween library's default ease.
    engine::Tweener MoveTo(float x, float y);
    virtual engine::Tweener MoveToInitPosition();
    // Kills the running scale tween and tweens the local scale to the current one
    // times `factor` (all axes) over 0.3 s.
    void SetScale(float factor);
    // Kills the running scale tween and tweens the local scale to the x and y the
    // item had when it woke, over 0.3 s. The z scale ends at 0: the items are flat
    // sprites, the zero z has never shown, and the stages' layouts rely on the
    // values as they are, so it stays.
    void ResetScale();
    // Sets the order of the item's own sorting group; nothing without one.
    void SetSorting(int order);
    void ResetSorting() { SetSorting(_initSorting); }
    // Adds `value` to / subtracts it from the sorting order of every renderer of
    // the item and its children; a sprite mask with a custom range gets its front
    // and back orders moved instead (front first when raising, back first when lowering).
    void IncreaseSortings(int value);
    void DecreaseSortings(int value);
    // Enables or disables the item's own collider (off during a drag, so that the
    // drop ray reaches the target under the item).
    void SetActiveCollider(bool state);
    // Raises DragStopped.
    void StopDrag() { DragStopped.Invoke(this); }

    float MoveTime() const { return _moveTime; }
    engine::Transform* ItemTransform() const { return transform(); }

protected:
    engine::Vector2 _initScale;
    float _moveTime = 0.5f;
    engine::Vector2 _initPosition;
    engine::Tweener _moveTween;

private:
    engine::Tweener _scaleTween;
    float _scaleTime = 0.3f;
    DragFingers _fingers;
    engine::Ref<engine::Collider2D> _collider2D;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    int _initSorting = 0;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

}  // namespace PizzaGame::Utils

ENGINE_TYPE(PizzaGame::Utils::DraggableItemView, "PizzaGame.Utils", "DraggableItemView");
