/*
 * Collects the children that take part in a layout and supplies the sums and placement steps for
 * laying them out one axis at a time, axis 0 being horizontal and axis 1 vertical.
 * CalculateLayoutInputHorizontal fills rectChildren_, so it has to run before code that reads that
 * list. Start offsets and positions count from the parent's left or top edge, and the placement
 * helpers turn them into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "LayoutComponents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return (transform() ? GameObject::As<RectTransform>(*transform()) : nullptr); }

bool LayoutGroup::InputsChanged() { return Keep(seen_, {enabled(), padding, childAlignment}); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        auto* rect = GameObject::As<RectTransform>(*child);
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        bool ignored = false;
        // The loop goes on after a true answer so that WatchedLayoutInputs meets each active
        // ignorer; only the further ignoreLayout calls are skipped.
        for (ILayoutIgnorer* ignorer : ui_detail::ActiveComponents<ILayoutIgnorer>(*rect->gameObject())) {
            WatchedLayoutInputs::Met(*ignorer);
            ignored = ignored || ignorer->ignoreLayout();
        }
        if (!ignored) rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float paddingSum = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform() ? rectTransform()->rect().size()[axis] : 0.0f;
    // With 100 available, 60 required, padding 10 on both sides and alignment 0.5, the surplus is
    // 20 and the offset is 10 + 10 = 20. Content that is too large gives a negative surplus.
    float surplus = available - (requiredSpaceWithoutPadding + paddingSum);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

namespace {
void AnchorToUpperLeft(RectTransform& child) {
    if (!child.anchorMin().Equals(Vector2::up)) child.SetAnchorMin(Vector2::up);
    if (!child.anchorMax().Equals(Vector2::up)) child.SetAnchorMax(Vector2::up);
}

void PlaceOnAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
    Vector2 anchored = child.anchoredPosition();
    float size = child.sizeDelta()[axis];
    // Local y grows upwards while pos grows downwards, hence the negation: pos 10, size 20, pivot
    // 0.5 and scale 1 give y = -10 - 10 = -20.
    anchored[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child.pivot()[axis]) * scaleFactor;
    if (!child.anchoredPosition().Equals(anchored)) child.SetAnchoredPosition(anchored);
}
}  // namespace

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
    AnchorToUpperLeft(child);
    PlaceOnAxis(child, axis, pos, scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithSize(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
    AnchorToUpperLeft(child);
    Vector2 delta = child.sizeDelta();
    delta[axis] = size;
    // The size has to be set before PlaceOnAxis, which reads it back from sizeDelta.
    if (!child.sizeDelta().Equals(delta)) child.SetSizeDelta(delta);
    PlaceOnAxis(child, axis, pos, scaleFactor);
}

}  // namespace engine
