/*
 * Answers point and ray queries by scanning the whole collider registry. Each query filters
 * colliders with Takes, tests a freshly built world shape, and records a Candidate with its sort
 * key. Hits then orders the candidates and strips them down to results, so the single-result
 * queries simply take the front of the list. The two settings are shared by the queries and read
 * at query time.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "Shape2D.h"
#include "engine/core/RuntimeReset.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct Settings {
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
};

Settings& State() {
    static Settings& settings = RuntimeReset::Keep<Settings>();
    return settings;
}

// Filter shared by the queries. The depth range includes both ends, and a NaN z fails both
// comparisons, so such a collider is left out.
bool Takes(const Collider2D& collider, int layerMask, float minDepth, float maxDepth) {
    if (!collider.isActiveAndEnabled()) return false;
    if (collider.isTrigger && !State().queriesHitTriggers) return false;
    if (!LayerMask::Includes(layerMask, collider.gameObject()->layer)) return false;
    float z = collider.transform()->position().z;
    return z >= minDepth && z <= maxDepth;
}

// Draw order of a collider's object, for ties: higher layer value, then higher
// order, is in front.
struct DrawOrder {
    int layerValue = 0;
    int order = 0;
};

// A SpriteRenderer takes precedence over a SortingGroup on the same object; with neither, the
// object counts as order 0 on the default layer.
DrawOrder DrawOrderOf(const Collider2D& collider) {
    if (auto* renderer = collider.GetComponent<SpriteRenderer>())
        return {SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()), renderer->sortingOrder};
    if (auto* group = collider.GetComponent<SortingGroup>())
        return {SortingLayer::GetLayerValueFromID(group->sortingLayerID()), group->sortingOrder};
    return {SortingLayer::GetLayerValueFromID(SortingLayer::DefaultId), 0};
}

struct Candidate {
    float key;  // distance, or z for point queries
    DrawOrder draw;
    long long created;
    RaycastHit2D hit;
};

// Smaller keys come first; ties go to the object drawn in front, then to the collider created
// earlier. With equal keys, layer value 3 precedes layer value 1 whatever their orders. The
// creation index is needed because std::sort does not keep equal elements in order.
void SortCandidates(std::vector<Candidate>& candidates) {
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.draw.layerValue != b.draw.layerValue) return a.draw.layerValue > b.draw.layerValue;
        if (a.draw.order != b.draw.order) return a.draw.order > b.draw.order;
        return a.created < b.created;
    });
}

Candidate MakeCandidate(Collider2D& collider, float key, RaycastHit2D hit) {
    return Candidate{key, DrawOrderOf(collider), collider.creationIndex(), hit};
}

std::vector<RaycastHit2D> Hits(std::vector<Candidate>& candidates) {
    SortCandidates(candidates);
    std::vector<RaycastHit2D> hits;
    hits.reserve(candidates.size());
    for (auto& candidate : candidates) hits.push_back(candidate.hit);
    return hits;
}

// An infinite or zero limit has no meaningful share, so it gives 0; a distance of 2.5 within a
// limit of 10 gives 0.25.
float Fraction(float distance, float limit) { return std::isfinite(limit) && limit > 0.0f ? distance / limit : 0.0f; }

}  // namespace

bool Physics2D::queriesHitTriggers() { return State().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { State().queriesHitTriggers = hit; }
bool Physics2D::queriesStartInColliders() { return State().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool hit) { State().queriesStartInColliders = hit; }

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask, float minDepth,
                                                    float maxDepth) {
    std::vector<Candidate> candidates;
    for (Collider2D* collider : Collider2D::Registry()) {
        if (!Takes(*collider, layerMask, minDepth, maxDepth)) continue;
        detail::Shape2D shape;
        collider->BuildWorldShape(shape);
        if (!detail::Contains(shape, point)) continue;
        RaycastHit2D hit;
        hit.collider = collider;
        hit.point = point;
        // Keyed by z, so the collider with the lowest z comes first and is the one OverlapPoint
        // returns.
        candidates.push_back(MakeCandidate(*collider, collider->transform()->position().z, hit));
    }
    std::vector<Collider2D*> found;
    for (auto& hit : Hits(candidates)) found.push_back(hit.collider);
    return found;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask, float minDepth, float maxDepth) {
    auto found = OverlapPointAll(point, layerMask, minDepth, maxDepth);
    return found.empty() ? nullptr : found.front();
}

// Treats each collider as a flat shape lying in the plane of its own z, and tests the point where
// the 3D ray pierces that plane.
std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<Candidate> candidates;
    const Vector3& origin = ray.origin();
    const Vector3& direction = ray.direction();
    // A ray running along the planes would make the division by direction.z below blow up.
    if (std::fabs(direction.z) < 1e-6f) return {};
    for (Collider2D* collider : Collider2D::Registry()) {
        if (!Takes(*collider, layerMask, -Infinity, Infinity)) continue;
        // Solves origin.z + t * direction.z = z: from z -10 with direction.z 1, a collider at z 0
        // gives t = 10.
        float t = (collider->transform()->position().z - origin.z) / direction.z;
        // Written as a negated range test so that a NaN t is rejected too.
        if (!(t >= 0.0f && t <= distance)) continue;
        Vector3 at = origin + direction * t;
        detail::Shape2D shape;
        collider->BuildWorldShape(shape);
        if (!detail::Contains(shape, Vector2(at.x, at.y))) continue;
        RaycastHit2D hit;
        hit.collider = collider;
        hit.point = Vector2(at.x, at.y);
        hit.distance = t;
        hit.fraction = Fraction(t, distance);
        candidates.push_back(MakeCandidate(*collider, t, hit));
    }
    return Hits(candidates);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    auto hits = GetRayIntersectionAll(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask, float minDepth, float maxDepth) {
    // The negated comparison turns away a NaN distance as well as a negative one.
    if (direction.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return {};
    Vector2 unit = direction.normalized();
    // Normalizing can still yield zero for a very short direction, and Enter needs a unit vector
    // for its distances to be in world units.
    if (unit.sqrMagnitude() == 0.0f) return {};
    std::vector<Candidate> candidates;
    for (Collider2D* collider : Collider2D::Registry()) {
        if (!Takes(*collider, layerMask, minDepth, maxDepth)) continue;
        detail::Shape2D shape;
        collider->BuildWorldShape(shape);
        RaycastHit2D hit;
        hit.collider = collider;
        if (detail::Contains(shape, origin)) {
            // With the setting off, a collider around the origin is dropped entirely; the ray does
            // not report its far side either.
            if (!State().queriesStartInColliders) continue;
            hit.point = origin;
            // There is no surface to take a normal from inside the shape, so the hit faces back
            // along the ray. Its distance stays as constructed.
            hit.normal = -unit;
        } else {
            // Enter expects an origin outside the shape, which the Contains test has just
            // established. From (0, 0) along +x, a circle of radius 1 at (5, 0) is entered at
            // distance 4, giving point (4, 0) and, for a limit of 10, fraction 0.4.
            auto entry = detail::Enter(shape, origin, unit, distance);
            if (!entry) continue;
            hit.point = origin + unit * entry->distance;
            hit.normal = entry->normal;
            hit.distance = entry->distance;
        }
        hit.fraction = Fraction(hit.distance, distance);
        candidates.push_back(MakeCandidate(*collider, hit.distance, hit));
    }
    return Hits(candidates);
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                float minDepth, float maxDepth) {
    auto hits = RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

}  // namespace engine
