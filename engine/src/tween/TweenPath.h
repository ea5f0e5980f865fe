#pragma once
// The geometry of a path tween: linear segments or a uniform Catmull-Rom curve
// through waypoints, walked by arc length.
//
// Catmull-Rom: the segment from waypoint i to i + 1 is shaped by waypoints
// i - 1, i, i + 1 and i + 2. Before the first waypoint stands the second one;
// after the last stands the last plus its final step (last - the one before).
// Lengths come from sampling each segment at `resolution` even steps of its
// parameter. A point at a fraction of the length is found on that table, then
// on the curve itself within the step (where its chord from the step's first
// sample has the length left), so the walk is smooth and its speed constant to
// the table's precision.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"

namespace engine::detail {

class TweenPath {
public:
    void Build(PathType type, std::vector<Vector3> waypoints, int resolution);

    // The point at `fraction` (0 to 1) of the length; the ends are the first and last waypoints exactly.
    Vector3 PointAt(double fraction) const;
    double Length() const { return lengths_.empty() ? 0.0 : lengths_.back(); }
    Vector3 Start() const { return waypoints_.empty() ? Vector3::zero : waypoints_.front(); }
    Vector3 End() const { return waypoints_.empty() ? Vector3::zero : waypoints_.back(); }
    const std::vector<Vector3>& waypoints() const { return waypoints_; }

private:
    Vector3 SegmentPoint(std::size_t segment, double u) const;

    PathType type_ = PathType::Linear;
    int resolution_ = 10;
    std::vector<Vector3> waypoints_;
    std::vector<double> lengths_;  // arc length at each sample, from 0
};

}  // namespace engine::detail
