#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's
// rectangle. Create UI objects with GameObject::Create<RectTransform>(name, parent)
// (templates: Prefab(name, build, MakeTransform<RectTransform>())).
//
// Relations (per axis, all in the parent's local space; a parent that is not a
// RectTransform counts as a zero-size rectangle at its origin):
//   size              = parentSize × (anchorMax − anchorMin) + sizeDelta
//   rect              = (−pivot × size, size), local to this transform's origin
//   anchor reference  = parentRect.min + parentSize × lerp(anchorMin, anchorMax, pivot)
//   localPosition.xy  = anchor reference + anchoredPosition
//   offsetMin         = anchoredPosition − sizeDelta × pivot        (lower-left corner from its anchor)
//   offsetMax         = anchoredPosition + sizeDelta × (1 − pivot)  (upper-right corner from its anchor)
// The local position is what is stored; anchoredPosition is derived from it, so
// setting localPosition or the world position moves the anchored position too.
// Changing the rectangle (anchors, pivot, size, offsets) keeps this object's
// anchored position, and the anchored positions of the RectTransform children
// below it, so stretched children follow their parent's size.
#include <array>
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // Normalised in the parent's rectangle: (0, 0) its lower-left, (1, 1) its upper-right.
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    // Normalised in this rectangle; the point the object rotates and scales about.
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);

    // The pivot's position relative to the anchor reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);

    // Each setter moves one corner and keeps the other where it is.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // Local to this transform (the pivot at the origin).
    Rect rect() const;

    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const { corners = GetWorldCorners(); }

    // Makes the rectangle `size` long on the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    void SetLocalPosition(const Vector3& position) override;
    void SetLocalScale(const Vector3& scale) override;

    // Counts every change to any RectTransform's rectangle, local position or
    // local scale (what a layout reads or places), for the layout's dirty check.
    static std::uint64_t changeVersion() { return changeVersion_; }

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    template <class F>
    void ChangeRect(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    static inline std::uint64_t changeVersion_ = 0;
};

}  // namespace engine
