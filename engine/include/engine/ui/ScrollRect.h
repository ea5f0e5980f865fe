#pragma once
// A scroll view: a finger dragging anywhere over the view (or over a child that
// has no drag handler of its own, such as a button) moves the content, and the
// content keeps moving after the release (inertia) within the movement type's
// limits.
//
// Units: the content's anchored position; velocity in canvas units per second.
// Each LateUpdate, with dt = Time::unscaledDeltaTime and no drag:
//  - Elastic and out of bounds: the content springs back (a critically damped
//    spring of time `elasticity`) and its velocity follows the spring;
//  - otherwise, with inertia, velocity *= decelerationRate ^ dt (below 1 it stops)
//    and the content moves by velocity × dt; without inertia it stops;
//  - Clamped keeps the content inside the view after every move.
// While dragging, velocity tracks the content's movement (lerp by dt × 10 towards
// its movement this frame). Out of bounds while dragging, Elastic resists with a
// rubber band (the offset o becomes (1 − 1 / (|o| × 0.55 / view + 1)) × view);
// Clamped stops at the bounds. Content smaller than the view counts as the view's
// size. onValueChanged(normalizedPosition) is raised in LateUpdate whenever the
// content or the view moved or changed size since the last LateUpdate.
//
// The drag handlers are virtual: a subclass may override them and call these, and
// any code may call them with a pointer it holds (a pointer handed over from a
// button: see EventSystem::HandOverDrag). Disabling the view stops it.
#include "engine/async/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle is the view
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the spring takes back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of velocity left after one second
    float scrollSensitivity = 1.0f;
    UIEvent<Vector2> onValueChanged;

    RectTransform* viewRect() const;
    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool isDragging() const { return dragging_; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    // Active, enabled and with content.
    bool IsActive() const;
    // Moves the content, on the enabled axes only.
    virtual void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds();
    // How far the content must move to be back in bounds after moving by delta.
    Vector2 CalculateOffset(const Vector2& delta) const;

private:
    Bounds ContentBoundsInView() const;
    void ComputeBounds(Bounds& viewBounds, Bounds& contentBounds) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void EnsureLayoutHasRebuilt();
    void UpdatePrevData();

    Vector2 velocity_;
    bool dragging_ = false;
    bool hasRebuiltLayout_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Bounds viewBounds_;
    Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vector2 prevPosition_;
};

}  // namespace engine
