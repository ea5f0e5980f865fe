/*
 * Geometry behind the colliders and queries. A shape is either a circle or a set of loops, and
 * each function branches on that first. Loops are tested one by one and a match with one is
 * enough, so overlapping loops add up and do not cut holes in each other. Points and outlines
 * within Touch count as meeting, which absorbs float error at the edges.
 */
#include "Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Positive when b lies counterclockwise of a, and zero when they are parallel: (1, 0) and (0, 1)
// give 1.
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    Vector2 ab = b - a;
    float lengthSq = ab.sqrMagnitude();
    // Projects p onto the line and clamps to the ends; a zero-length segment uses a itself. For p
    // (5, 4) and the segment (0, 0) to (2, 0), t is 2.5, clamped to 1, and the distance is 5.
    float t = lengthSq > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - p).magnitude();
}

bool SegmentsMeet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    // d1 and d2 tell on which sides of line ab the points c and d lie; d3 and d4 do the same for a
    // and b against line cd. Opposite signs in both pairs mean a crossing.
    float d1 = Cross(b - a, c - a);
    float d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c);
    float d4 = Cross(d - c, b - c);
    if (((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) && ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f)))
        return true;  // a proper crossing
    // Covers what the sign test leaves out: end contacts, collinear overlap and zero-length
    // segments. Segments that do not cross are closest at one of their four ends.
    return DistanceToSegment(c, a, b) <= Touch || DistanceToSegment(d, a, b) <= Touch ||
           DistanceToSegment(a, c, d) <= Touch || DistanceToSegment(b, c, d) <= Touch;
}

// Visits every edge of a loop (a one-point loop is a zero-length edge).
template <class F> bool AnyEdge(const std::vector<Vector2>& loop, F&& test) {
    // An empty loop has no edges and gives false. A test that returns false throughout makes this
    // a plain visit, as Enter uses it.
    size_t n = loop.size();
    if (n == 1) return test(loop[0], loop[0]);
    for (size_t i = 0; i < n; ++i)
        if (test(loop[i], loop[(i + 1) % n])) return true;
    return false;
}

bool OnOutline(const std::vector<Vector2>& loop, const Vector2& p, float within) {
    return AnyEdge(loop, [&](const Vector2& a, const Vector2& b) { return DistanceToSegment(p, a, b) <= within; });
}

bool InsideLoop(const std::vector<Vector2>& loop, const Vector2& p) {
    // Checked first because the crossing count below is unreliable right on the edge.
    if (OnOutline(loop, p, Touch)) return true;
    if (loop.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vector2& a = loop[i];
        const Vector2& b = loop[j];
        // Counts edges crossed by a ray going right from p; an odd count means inside. The
        // half-open comparison counts a shared vertex once and skips horizontal edges, so b.y -
        // a.y is not zero. In the unit square, (0.5, 0.5) crosses just the edge at x = 1.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

// A loop lying wholly within the circle is caught by the outline test, since its edges are nearer
// than the radius.
bool CircleMeetsLoops(const Vector2& center, float radius, const std::vector<std::vector<Vector2>>& loops) {
    for (auto& loop : loops)
        if (InsideLoop(loop, center) || OnOutline(loop, center, radius + Touch)) return true;
    return false;
}

bool LoopsMeet(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    // The containment checks below read the first point of both loops.
    if (a.empty() || b.empty()) return false;
    bool edgesMeet = AnyEdge(a, [&](const Vector2& p, const Vector2& q) {
        return AnyEdge(b, [&](const Vector2& r, const Vector2& s) { return SegmentsMeet(p, q, r, s); });
    });
    // With no edges crossing, one loop can still lie wholly inside the other.
    return edgesMeet || InsideLoop(b, a[0]) || InsideLoop(a, b[0]);
}

}  // namespace

bool Contains(const Shape2D& shape, const Vector2& point) {
    if (shape.circle) return (point - shape.center).magnitude() <= shape.radius + Touch;
    return std::any_of(shape.loops.begin(), shape.loops.end(),
                       [&](const std::vector<Vector2>& loop) { return !loop.empty() && InsideLoop(loop, point); });
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.circle && b.circle) return (a.center - b.center).magnitude() <= a.radius + b.radius + Touch;
    if (a.circle) return CircleMeetsLoops(a.center, a.radius, b.loops);
    if (b.circle) return CircleMeetsLoops(b.center, b.radius, a.loops);
    for (auto& loopA : a.loops)
        for (auto& loopB : b.loops)
            if (LoopsMeet(loopA, loopB)) return true;
    return false;
}

std::optional<RayEntry> Enter(const Shape2D& shape, const Vector2& origin, const Vector2& direction,
                              float maxDistance) {
    std::optional<RayEntry> best;
    auto consider = [&](float t, const Vector2& normal) {
        // Entries behind the origin or past the limit are dropped, and the nearest of the rest is
        // kept.
        if (t < 0.0f || t > maxDistance) return;
        if (!best || t < best->distance) best = RayEntry{t, normal};
    };
    if (shape.circle) {
        Vector2 toOrigin = origin - shape.center;
        float b = Vector2::Dot(toOrigin, direction);
        float c = toOrigin.sqrMagnitude() - shape.radius * shape.radius;
        // With a unit direction, the distance t solves t² + 2bt + c = 0. From (-5, 0) along +x
        // towards a circle of radius 2 at the origin, b = -5 and c = 21, so the discriminant is 4
        // and the nearer root is 3.
        float discriminant = b * b - c;
        if (discriminant < 0.0f) return std::nullopt;
        float t = -b - std::sqrt(discriminant);
        Vector2 at = origin + direction * t;
        // A circle of radius 0 has no surface direction, so its normal faces the ray.
        consider(t, shape.radius > 0.0f ? (at - shape.center).normalized() : -direction);
        return best;
    }
    for (auto& loop : shape.loops) {
        AnyEdge(loop, [&](const Vector2& a, const Vector2& b) {
            Vector2 edge = b - a;
            float denominator = Cross(direction, edge);
            if (std::fabs(denominator) < 1e-12f) return false;  // parallel: grazing only
            // t is the distance along the ray and u the position along the edge, 0 at a and 1 at
            // b. From (0, 0) along +x, the edge (3, -1) to (3, 1) gives t = 3 and u = 0.5.
            float t = Cross(a - origin, edge) / denominator;
            float u = Cross(a - origin, direction) / denominator;
            // The small slack at both ends keeps a ray through a corner from slipping between two
            // edges.
            if (u < -Touch || u > 1.0f + Touch) return false;
            Vector2 normal = Vector2(edge.y, -edge.x).normalized();
            // Loops may wind either way, so the normal is turned to face the ray.
            if (Vector2::Dot(normal, direction) > 0.0f) normal = -normal;
            consider(t, normal);
            return false;
        });
    }
    return best;
}

bool Extent(const Shape2D& shape, Vector2& low, Vector2& high) {
    if (shape.circle) {
        Vector2 r(shape.radius, shape.radius);
        low = shape.center - r;
        high = shape.center + r;
        return true;
    }
    bool any = false;
    for (auto& loop : shape.loops) {
        for (const Vector2& p : loop) {
            // The first point seeds the box; without points low and high are left untouched.
            low = any ? Vector2::Min(low, p) : p;
            high = any ? Vector2::Max(high, p) : p;
            any = true;
        }
    }
    return any;
}

}  // namespace engine::detail
