#pragma once
// Base of the layout groups: lays out the object's active RectTransform children
// (those that do not ignore layout) inside its rectangle less the padding.
// Children are anchored to the group's upper-left corner: x measured from the left
// edge, y down from the top edge.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/WatchedLayoutInputs.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup, public WatchedLayoutInputs {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's sizes as a layout element: what its children need.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

protected:
    void OnEnable() final { StartWatching(); }
    void OnDisable() final { StopWatching(); }
    bool InputsChanged() override;
    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of this size (padding excluded) starts on the axis, by childAlignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const { return AlignmentOnAxis(childAlignment, axis); }
    // Places a child `pos` from the group's left (axis 0) or top (axis 1) edge;
    // with a size, sizes it too.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f);
    static void SetChildAlongAxisWithSize(RectTransform& child, int axis, float pos, float size,
                                          float scaleFactor = 1.0f);

private:
    struct Inputs {
        bool enabled = false;
        RectOffset padding;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        bool operator==(const Inputs&) const = default;
    };
    Inputs seen_;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace engine
