/*
 * Turns a list of points into a play time and gives checked access to its first point.
 */
#include "hints/Runtime/HintActions/Custom/PathDuration.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace Hints::HintActions {

float PathDuration(const std::vector<engine::Vector3>& points, float secondsPerUnit, float defaultDuration) {
    if (secondsPerUnit == 0.0f) return defaultDuration;
    float length = 0.0f;
    // Starts at 1 to pair each point with the one before it, so an empty or one-point list gives
    // 0. Points (0,0), (3,4), (3,10) at 0.5 per unit: (5 + 6) * 0.5 = 5.5.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float dx = points[i].x - points[i - 1].x;
        const float dy = points[i].y - points[i - 1].y;
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length * secondsPerUnit;
}

const engine::Vector3& FirstPoint(const std::vector<engine::Vector3>& points) {
    // front() on an empty vector is undefined, so the check must come first.
    if (points.empty()) throw engine::IndexOutOfRangeException();
    return points.front();
}

}  // namespace Hints::HintActions
