#pragma once
// Rows and columns: HorizontalLayoutGroup places its children left to right,
// VerticalLayoutGroup top to bottom, `spacing` apart, inside the padding.
//
// Along the layout axis each child gets its preferred size (its sizeDelta when the
// group does not control that size), shrunk toward its minimum when there is too
// little room, and any room left is shared by flexible size (childForceExpand
// makes every child at least 1 flexible); with no flexible child the row is placed
// by childAlignment. Across the axis each child fills the inner size up to its
// preferred size (all of it when flexible) and is aligned by childAlignment.
#include <array>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    bool InputsChanged() override;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct Inputs {
        float spacing = 0.0f;
        std::array<bool, 7> flags{};
        bool operator==(const Inputs&) const = default;
    };
    Inputs seen_;
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
