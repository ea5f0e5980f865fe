/*
 * Scrolls a content rectangle inside a view by dragging, by inertia and by normalized position.
 * Drag events place the content relative to where the drag began, and LateUpdate then handles
 * gliding, spring back and the change event. Both work on viewBounds_ and contentBounds_, which
 * are in the view's local space and have to be refreshed with UpdateBounds before CalculateOffset
 * reads them. The prev fields hold the state last recorded, from which drag speed and changes are
 * found.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Turns the overshoot into a smaller one that nears viewSize but does not reach it, keeping the
// sign. An overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::IsActive() const { return isActiveAndEnabled() && content; }

void ScrollRect::OnEnable() { hasRebuiltLayout_ = false; }

// Drops a running drag, so later OnDrag calls do nothing until a new OnBeginDrag, and clears the
// speed so that the content does not glide on when enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    hasRebuiltLayout_ = false;
    velocity_ = Vector2::zero;
}

// Takes the box around the content's four corners as seen from the view, which also covers rotated
// or scaled content. Without content or view the bounds are default ones.
Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* view = viewRect();
    if (!content || !view) return Bounds();
    Matrix4x4 toView = view->worldToLocalMatrix();
    Vector3 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector3 max = -min;
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector3 v = toView.MultiplyPoint3x4(corner);
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    Bounds bounds(min, Vector3::zero);
    bounds.Encapsulate(max);
    return bounds;
}

// Without a view both outputs stay as the caller passed them.
void ScrollRect::ComputeBounds(Bounds& viewBounds, Bounds& contentBounds) const {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect viewRectangle = view->rect();
    viewBounds = Bounds(Vector3(viewRectangle.center()), Vector3(viewRectangle.size()));
    contentBounds = ContentBoundsInView();
    if (!content) return;
    // Content smaller than the view counts as the view's size, around its pivot.
    Vector3 size = contentBounds.size();
    Vector3 center = contentBounds.center;
    Vector3 excess = viewBounds.size() - size;
    Vector2 pivot = content->pivot();
    if (excess.x > 0.0f) {
        // Widens the bounds around the pivot. Content of width 100 in a view of 200 with pivot 0
        // has its center moved by +50, so its left edge stays put and the added room lies on the
        // right.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds.size().x;
    }
    if (excess.y > 0.0f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds.size().y;
    }
    contentBounds = Bounds(center, size);
}

void ScrollRect::UpdateBounds() { ComputeBounds(viewBounds_, contentBounds_); }

// Gives the shift that would bring the content, once moved by delta, back over the view's edges.
// With the view from 0 to 200 and content from 30 to 330, minOffset is -30, which closes the gap
// on the left. ComputeBounds makes the content at least as large as the view, so an axis can have
// a gap on one side only. Gaps up to 0.001 are ignored.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min(contentBounds_.min());
    Vector2 max(contentBounds_.max());
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.max().x - max.x;
        float minOffset = viewBounds_.min().x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.max().y - max.y;
        float minOffset = viewBounds_.min().y - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller worked out.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Pressing the left button stops gliding content before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive()) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position,
                                                             eventData.pressEventCamera(), pointerStartLocalCursor_);
    // OnDrag measures from this position and the cursor start above, so both must be taken at the
    // same moment.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

// velocity_ is left as it is, so LateUpdate can carry the content on with the speed of the drag.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !IsActive()) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    // Worked out from the start of the drag and not from the last event, so errors do not add up:
    // start 50 and a cursor going from 10 to 40 give 80.
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content back at the edge. Elastic movement then lets part of the overshoot
    // through: pulled 100 too far in a view of 200, it ends about 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

// Runs the canvas update once after enabling, so that the first bounds come from finished layouts.
// Recording them as previous state keeps them from counting as a change.
void ScrollRect::EnsureLayoutHasRebuilt() {
    if (hasRebuiltLayout_) return;
    Canvas::ForceUpdateCanvases();
    hasRebuiltLayout_ = true;
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content ? content->anchoredPosition() : Vector2::zero;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Unscaled time keeps scrolling alive when the game's time scale is zero. The dt test below
    // also guards the division that yields the drag speed.
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // An elastic axis outside its limits springs back, and this takes precedence over
                // inertia. Each axis is decided separately.
                if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    position[axis] = Mathf::SmoothDamp(content->anchoredPosition()[axis],
                                                       content->anchoredPosition()[axis] + offset[axis], speed,
                                                       elasticity, Mathf::Infinity, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // The power of dt makes the slowdown independent of the frame rate. With rate
                    // 0.25 and dt 0.5 the factor is 0.5, so a speed of 100 becomes 50 and the
                    // content moves 25. Speeds below 1 count as stopped.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            // Corrects the position after both axes have moved, so clamped content does not get
            // past the edge.
            if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
            // Blends in the measured speed so that one jerky frame does not set the glide alone.
            // Moving 10 in 0.02 seconds is a speed of 500, and the weight 0.2 lifts a speed of 0
            // to 100. Holding the pointer still lets it fall again.
            velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
        }
    }
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content->anchoredPosition() != prevPosition_) {
        // Listeners run before the state is recorded, so a move they make through
        // SetNormalizedPosition is included in it and raises no second event.
        onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
}

// Uses bounds of its own, so reading the value does not disturb the stored ones. With the view
// from 0 to 200 and content from -75 to 425, the result is 75 / 300 = 0.25.
float ScrollRect::NormalizedPosition(int axis) const {
    Bounds view, contentBounds;
    ComputeBounds(view, contentBounds);
    float contentSize = contentBounds.size()[axis];
    float viewSize = view.size()[axis];
    // Content that fits has no hidden length to divide by, so the answer is just 0 or 1, depending
    // on which lower edge lies further out.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return view.min()[axis] > contentBounds.min()[axis] ? 1.0f : 0.0f;
    return (view.min()[axis] - contentBounds.min()[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hiddenLength = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The reverse of NormalizedPosition: value 0.25 with 300 hidden and the view starting at 0
    // puts the content's lower edge at -75. The value is not limited to the range 0 to 1.
    float contentBoundsMin = viewBounds_.min()[axis] - value * hiddenLength;
    Vector3 local = content->localPosition();
    float newLocal = local[axis] + contentBoundsMin - contentBounds_.min()[axis];
    if (std::fabs(local[axis] - newLocal) > 0.01f) {
        local[axis] = newLocal;
        content->SetLocalPosition(local);
        // Stops the glide on this axis, which would otherwise carry the content away from the
        // position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

}  // namespace engine
