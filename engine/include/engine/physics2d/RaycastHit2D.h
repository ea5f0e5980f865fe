#pragma once
// One hit of a 2D query. The collider pointer is for use within the current call
// (keep a Ref to hold on to it). A default hit is a miss and reads as false.
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;        // world x and y of the hit
    Vector2 normal;       // the outline's outward normal for Raycast; zero for GetRayIntersection
    float distance = 0.0f;  // along the ray, world units
    float fraction = 0.0f;  // distance / the query's distance (0 for an unlimited query)

    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
