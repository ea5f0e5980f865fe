/*
 * Lays children out in a row or a column. CalcAlongAxis adds up their minimum, preferred and
 * flexible sizes and stores the totals; SetChildrenAlongAxis later reads those totals to share out
 * the group's real size, so the calculation for an axis has to come first. Along the group's own
 * direction sizes add up, while across it the largest child decides. The horizontal and vertical
 * classes differ only in the isVertical flag they pass.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool HorizontalOrVerticalLayoutGroup::InputsChanged() {
    // Evaluated before the base class call and not inside the condition, so both sets of
    // remembered values are refreshed even when one has already changed.
    bool own = Keep(seen_, {spacing,
                              {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                               childScaleWidth, childScaleHeight, reverseArrangement}});
    return LayoutGroup::InputsChanged() || own;
}

// A child whose size is not controlled counts with its present sizeDelta as both minimum and
// preferred. Force expand raises flexible to at least 1, so such a child still gets a share of
// spare room, as space around it.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the group's direction: height for a row, width for a column.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float scale = child->localScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMin = Mathf::Max(min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after every child, so the one after the last is taken off. Padding 10,
    // minimums 30 and 50 and spacing 5 give 10 + 35 + 55 - 5 = 95.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = self->rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float paddingSum = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

    // A copy, so that reversing it leaves the group's own child order alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        float innerSize = size - paddingSum;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? child->localScale()[axis] : 1.0f;
            // Across the group, a child fills the inner size within its limits. With 100 inside,
            // minimum 20 and preferred 60, it gets 60, or 100 if it is flexible. A minimum larger
            // than the inner size wins and the child overflows.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithSize(*child, axis, start, required, scale);
            } else {
                // The child keeps its own size and is placed inside its cell according to the
                // alignment.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    // Room left beyond the preferred total. If no child is flexible, the whole block is moved by
    // the alignment; otherwise the room is split by flexible weight. A surplus of 100 with weights
    // 1 and 3 gives a multiplier of 25, so the children grow by 25 and 75.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - paddingSum);
        else if (GetTotalFlexibleSize(axis) > 0.0f) flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Below the preferred total, every child shrinks by the same fraction of its own range. With
    // totals 100 and 200 and a size of 150, the factor is 0.5, halfway between minimum and
    // preferred. Equal totals are skipped to avoid dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithSize(*child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        // The scaled size is what the child takes up, in line with the scaled totals from
        // CalcAlongAxis.
        pos += childSize * scale + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base class step runs before the children are added up; the vertical calculation has no
    // such step.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
