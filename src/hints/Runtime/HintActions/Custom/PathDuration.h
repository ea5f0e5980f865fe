#pragma once
// The duration of a hint path: with a non-zero `secondsPerUnit`, the path's
// length in the plane (x and y; z ignored) times `secondsPerUnit`; with 0, the
// `defaultDuration` (the config's TweenAnimationTime).
#include <vector>

#include "engine/math/Vector3.h"

namespace Hints::HintActions {

float PathDuration(const std::vector<engine::Vector3>& points, float secondsPerUnit, float defaultDuration);

// The first point of a path; IndexOutOfRangeException for an empty one.
const engine::Vector3& FirstPoint(const std::vector<engine::Vector3>& points);

}  // namespace Hints::HintActions
