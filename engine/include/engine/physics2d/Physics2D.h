#pragma once
// 2D queries over the colliders, computed on demand from the current transforms.
//
// Filters: a collider takes part when it is enabled and on an active object, its
// object's layer is in `layerMask`, it is not a trigger while queriesHitTriggers is
// off, and (where the query takes depths) its transform's z lies in
// [minDepth, maxDepth].
//
// Order of results:
//  - GetRayIntersection(All): by distance along the ray; hits at equal distance
//    (colliders in the same z plane) front-most first, by the draw order of the
//    collider's object: its SpriteRenderer's sorting layer, then its sorting order,
//    higher in front (a SortingGroup on the object stands in when it has no
//    SpriteRenderer; neither counts as the Default layer, order 0); then the
//    collider made first.
//  - Raycast(All): by distance, ties as above.
//  - OverlapPoint(All): by increasing z (nearest first to a camera looking along
//    +z), ties as above.
// The single-result queries return the first of that order.
#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/render/Ray.h"

namespace engine {

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Settings; the runtime reset turns both back on.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether a 2D ray that starts inside a collider hits it (at distance 0, normal
    // against the ray); when off, such colliders are skipped.
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool hit);

    // Colliders containing the world point (x, y).
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers,
                                    float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = DefaultRaycastLayers,
                                                    float minDepth = -Infinity, float maxDepth = Infinity);

    // A 3D ray (a camera ray) against the colliders, each in the plane of its
    // transform's z: a hit where the ray crosses that plane inside the shape, no
    // farther than `distance` along the ray. A ray parallel to the planes hits nothing.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity,
                                           int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Infinity,
                                                           int layerMask = DefaultRaycastLayers);

    // A ray in the world x-y plane from `origin` along `direction` (any length;
    // zero hits nothing), hitting each shape where it first enters it.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                float maxDepth = Infinity);
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Infinity, int layerMask = DefaultRaycastLayers,
                                                float minDepth = -Infinity, float maxDepth = Infinity);
};

}  // namespace engine
