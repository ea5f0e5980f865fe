/*
 * Picks one layout value for a rectangle out of the active layout elements on its object. The
 * getters for minimum, preferred and flexible size choose a property by axis, 0 for width and
 * otherwise height, and GetLayoutProperty settles which element wins.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "LayoutComponents.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The highest priority with a non-negative value wins, and equal priorities yield the larger
// value. If no element gives such a value, defaultValue is returned.
float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    float result = defaultValue;
    int maxPriority = INT_MIN;
    for (ILayoutElement* element : ui_detail::ActiveComponents<ILayoutElement>(*rect.gameObject())) {
        int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        float value = property(*element);
        // A negative value means the element has no say, and it must not raise maxPriority: with
        // -1 at priority 1 and 50 at priority 0, the result is 50.
        if (value < 0.0f) continue;
        if (priority > maxPriority) {
            result = value;
            maxPriority = priority;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float min = GetMinSize(rect, axis);
    float preferred = axis == 0
                          ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                          : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // The preferred size is never below the minimum, even when the two come from different
    // elements: minimum 80 and preferred 50 give 80.
    return min > preferred ? min : preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
