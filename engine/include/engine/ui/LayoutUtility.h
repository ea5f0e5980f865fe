#pragma once
// The layout sizes of a rectangle, read from its layout elements (see
// LayoutInterfaces.h): among the active elements on the object, the highest
// layoutPriority that sets a value (0 or more) wins, the largest value among
// equals. Preferred sizes are at least the minimum sizes. Axis 0 is horizontal.
#include <functional>

namespace engine {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    static float GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

}  // namespace engine
