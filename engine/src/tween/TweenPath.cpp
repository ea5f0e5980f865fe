/*
 * Builds a table of running lengths along a path and uses it to turn a fraction of the total
 * length into a point. Build must run first: it samples SegmentPoint at even parameter steps and
 * adds up the straight distances between samples. PointAt searches that table for the right step,
 * then calls SegmentPoint again for the position inside it.
 */
#include "TweenPath.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void TweenPath::Build(PathType type, std::vector<Vector3> waypoints, int resolution) {
    type_ = type;
    resolution_ = std::max(1, resolution);
    waypoints_ = std::move(waypoints);
    lengths_.clear();
    if (waypoints_.size() < 2) return;
    const std::size_t segments = waypoints_.size() - 1;
    // Entry s * resolution + i belongs to segment s at i / resolution: 3 waypoints at resolution
    // 10 give 21 entries, and entry 13 is segment 1 at 0.3.
    lengths_.reserve(segments * static_cast<std::size_t>(resolution_) + 1);
    lengths_.push_back(0.0);
    Vector3 previous = waypoints_.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= resolution_; ++i) {
            Vector3 point = SegmentPoint(s, static_cast<double>(i) / resolution_);
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

// Needs at least two waypoints and a segment no greater than n - 2; nothing here checks it. Even
// steps of u are not even distances: a curve through just two waypoints is only 0.375 of the way
// along at u = 0.5.
Vector3 TweenPath::SegmentPoint(std::size_t segment, double u) const {
    const std::size_t n = waypoints_.size();
    const Vector3& b = waypoints_[segment];
    const Vector3& c = waypoints_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(b, c, static_cast<float>(u));
    const Vector3 a = segment == 0 ? waypoints_[1] : waypoints_[segment - 1];
    const Vector3 d =
        segment + 2 < n ? waypoints_[segment + 2] : waypoints_[n - 1] + (waypoints_[n - 1] - waypoints_[n - 2]);
    const float t = static_cast<float>(u);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f *
           ((-a + 3.0f * b - 3.0f * c + d) * t3 + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (-a + c) * t + 2.0f * b);
}

Vector3 TweenPath::PointAt(double fraction) const {
    if (waypoints_.empty()) return Vector3::zero;
    // NaN also lands here, and fractions outside 0 to 1 stop at the end waypoints, so an
    // overshooting ease does not leave the path.
    if (!(fraction > 0.0) || waypoints_.size() < 2) return waypoints_.front();
    if (fraction >= 1.0) return waypoints_.back();
    const double total = lengths_.back();
    if (!(total > 0.0)) return waypoints_.back();
    const double wanted = fraction * total;
    // The first sample at or beyond the wanted length; the point lies in the step before it.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
    if (it == lengths_.end()) return waypoints_.back();
    const std::size_t sample = static_cast<std::size_t>(it - lengths_.begin());  // 1 .. samples
    const double before = lengths_[sample - 1];
    const double step = *it - before;
    const double within = wanted - before;
    // Dividing the first sample's index keeps the segment valid at the very end: of 21 entries,
    // sample 20 gives index 19 and segment 1, where 20 / 10 would give 2.
    const std::size_t index = sample - 1;  // the step's first sample
    const std::size_t segment = index / static_cast<std::size_t>(resolution_);
    const double u0 = static_cast<double>(index % static_cast<std::size_t>(resolution_)) / resolution_;
    const double u1 = u0 + 1.0 / resolution_;
    // Linear points at x = 0, 10 and 30 with resolution 10: fraction 0.5 wants length 15, between
    // entries 12 (14) and 13 (16), so u = 0.25 in segment 1 and x = 15.
    if (type_ == PathType::Linear || !(step > 0.0))
        return SegmentPoint(segment, u0 + (u1 - u0) * (step > 0.0 ? within / step : 0.0));
    // On a curve the parameter's speed changes within a step: find the point whose
    // distance from the step's first sample is the length wanted (the step is short
    // enough for the chord to stand for the arc).
    const Vector3 from = SegmentPoint(segment, u0);
    double low = u0, high = u1;
    // Each pass halves the interval; at resolution 10, 24 passes narrow 0.1 to about 6e-9.
    for (int i = 0; i < 24; ++i) {
        const double mid = 0.5 * (low + high);
        if (Vector3::Distance(from, SegmentPoint(segment, mid)) < within)
            low = mid;
        else
            high = mid;
    }
    return SegmentPoint(segment, 0.5 * (low + high));
}

}  // namespace engine::detail
