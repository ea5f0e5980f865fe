/*
 * Tests points and rectangles against a Rect whose width or height may be negative, and prints a
 * Rect as text. With allowInverse false, the calls fall through to the plain overloads.
 */
#include "engine/math/Rect.h"

#include <ostream>

#include "FloatText.h"

namespace engine {
namespace {

Rect OrderMinMax(Rect r) {
    if (r.xMin() > r.xMax()) {
        // Saved first because SetXMin overwrites it: xMin 5 and xMax 2 come out as 2 and 5.
        float oldXMin = r.xMin();
        r.SetXMin(r.xMax());
        r.SetXMax(oldXMin);
    }
    if (r.yMin() > r.yMax()) {
        float oldYMin = r.yMin();
        r.SetYMin(r.yMax());
        r.SetYMax(oldYMin);
    }
    return r;
}

}  // namespace

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // The xMin edge is inside and the xMax edge outside, whichever way the width runs: with xMin 5
    // and xMax 2, x = 5 counts and x = 2 does not.
    bool inX = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
               (width >= 0.0f && point.x >= xMin() && point.x < xMax());
    bool inY = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
               (height >= 0.0f && point.y >= yMin() && point.y < yMax());
    return inX && inY;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    out << "(x:";
    detail::WriteFloat(out, r.x);
    out << ", y:";
    detail::WriteFloat(out, r.y);
    out << ", width:";
    detail::WriteFloat(out, r.width);
    out << ", height:";
    detail::WriteFloat(out, r.height);
    return out << ')';
}

}  // namespace engine
