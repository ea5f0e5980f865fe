/*
 * Resizes its own rect to the minimum or preferred size that LayoutUtility reports, one axis at a
 * time, with axis 0 as width and 1 as height.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool ContentSizeFitter::InputsChanged() { return Keep(seen_, {enabled(), horizontalFit, verticalFit}); }

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0, horizontalFit); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1, verticalFit); }

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    auto* rect = (transform() ? GameObject::As<RectTransform>(*transform()) : nullptr);
    if (!rect || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    // A rect that already has the right size is left untouched, so a settled layout causes no
    // further writes.
    if (rect->rect().size()[axis] != size)
        rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
