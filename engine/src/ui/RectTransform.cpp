/*
 * Derives a rectangle from anchors, pivot, size delta and the parent's rectangle, and keeps the
 * stored local position in step with it. The anchored position is not stored: it is the local
 * position less a reference point inside the parent. Changing the shape moves that point for this
 * rectangle and for those below it, so shape setters go through ChangeRect, which saves and
 * restores the anchored positions. changeVersion_ counts changes of shape, local position and
 * local scale.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

void SaveDescendants(const Transform& t, std::vector<std::pair<RectTransform*, Vector2>>& saved) {
    for (Transform* child : t.children()) {
        auto* rect = GameObject::As<RectTransform>(*child);
        if (!rect) continue;  // a plain transform has no rectangle for its children to follow
        saved.emplace_back(rect, rect->anchoredPosition());
        SaveDescendants(*rect, saved);
    }
}

}  // namespace

// Runs a change of anchors, pivot or size while holding the anchored positions of this rectangle
// and its rectangle descendants. The saved values must be read before the change, since afterwards
// they would be worked out from the new reference points. A caller that wants another anchored
// position has to set it after this returns.
template <class F>
void RectTransform::ChangeRect(F&& change) {
    Vector2 own = anchoredPosition();
    std::vector<std::pair<RectTransform*, Vector2>> saved;
    SaveDescendants(*this, saved);
    const std::array<Vector2, 4> before{anchorMin_, anchorMax_, pivot_, sizeDelta_};
    change();
    const std::array<Vector2, 4> after{anchorMin_, anchorMax_, pivot_, sizeDelta_};
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!before[i].Equals(after[i])) {
            // Several fields changed in one call count once here; SetAnchoredPosition below may
            // add to the count if the local position moves.
            ++changeVersion_;
            break;
        }
    SetAnchoredPosition(own);
    for (auto& [rect, anchored] : saved) rect->SetAnchoredPosition(anchored);
}

Vector2 RectTransform::ParentSize() const {
    auto* parentRect = parent() ? GameObject::As<const RectTransform>(*parent()) : nullptr;
    return parentRect ? parentRect->rect().size() : Vector2::zero;
}

Vector2 RectTransform::AnchorReference() const {
    auto* parentRect = parent() ? GameObject::As<const RectTransform>(*parent()) : nullptr;
    if (!parentRect) return Vector2::zero;
    Rect p = parentRect->rect();
    // The pivot picks a point between the anchors. In a 200 by 100 parent with its pivot in the
    // middle, both anchors at (0, 1) give the reference (-100, 50).
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return p.min() + Vector2::Scale(p.size(), anchor);
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    ChangeRect([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    ChangeRect([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(const Vector2& value) {
    ChangeRect([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    ChangeRect([&] { sizeDelta_ = value; });
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    if (!localPosition().Equals(position)) ++changeVersion_;
    Transform::SetLocalPosition(position);
}

void RectTransform::SetLocalScale(const Vector3& scale) {
    if (!localScale().Equals(scale)) ++changeVersion_;
    Transform::SetLocalScale(scale);
}

Vector2 RectTransform::anchoredPosition() const { return Vector2(localPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Vector2 local = AnchorReference() + value;
    SetLocalPosition(Vector3(local.x, local.y, localPosition().z));
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    Vector2 local = AnchorReference() + Vector2(value.x, value.y);
    SetLocalPosition(Vector3(local.x, local.y, value.z));
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

// Moves the lower left corner and leaves offsetMax as it was. On one axis with size delta 100,
// pivot 0.5 and anchored position 0, going from -50 to -30 gives offset 20, size delta 80 and
// anchored position 10, so the upper end stays at 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = value - offsetMin();
    Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::one - pivot_);
    ChangeRect([&] { sizeDelta_ -= offset; });
    // Has to follow ChangeRect, which puts the old anchored position back.
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - offsetMax();
    // The pivot's share of the growth moves the position, which keeps offsetMin fixed: offset 20
    // at pivot 0.5 shifts it by 10.
    Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
    ChangeRect([&] { sizeDelta_ += offset; });
    SetAnchoredPosition(anchored);
}

// Local space has its origin at the pivot. With parent width 200, anchors 0 and 1 and size delta
// -20, the width is 180, and pivot 0.5 puts x from -90 to 90. Each call walks up through the
// parent rectangles.
Rect RectTransform::rect() const {
    Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 toWorld = localToWorldMatrix();
    for (auto& c : corners) c = toWorld.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Solves the size formula of rect() for the delta: size 180 in a parent of 200 with anchors 0
    // and 1 needs -20.
    delta[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    min[axis] = anchorValue;
    max[axis] = anchorValue;
    delta[axis] = size;
    Vector2 anchored = anchoredPosition();
    // Insets count inwards from the edge, so they are negative at the top and right. Inset 10,
    // size 30 and pivot 0.5 give -25 there and 25 at the left or bottom. The other axis keeps its
    // value.
    anchored[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
        sizeDelta_ = delta;
    });
    SetAnchoredPosition(anchored);
}

}  // namespace engine
