#pragma once
// Base of the 2D colliders: a shape lying in the plane z = its transform's world z,
// carried into the world by the transform (position, rotation and scale; a tilted
// transform is seen straight along z). Shapes are computed from the transform on
// every query: there is no simulation and nothing to update.
//
// Only colliders that are enabled and on an active object are ever hit, contain
// points or touch. Edges count as inside: a point on the outline overlaps, and
// shapes whose outlines only touch are touching (to within 1e-5 world units).
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct Shape2D;
}

class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;

    // Local space, before the transform's scale.
    Vector2 offset;
    // Triggers are hit by the queries unless Physics2D::queriesHitTriggers is off.
    bool isTrigger = false;

    // The world-space box around the shape (z extent 0 at the transform's z); an
    // empty box at the object's position for a collider without a shape.
    Bounds bounds() const;
    // Whether the world point (x, y) lies in the shape.
    bool OverlapPoint(const Vector2& point) const;
    // Whether the two shapes share a point; false for itself and for null.
    bool IsTouching(const Collider2D* other) const;

    // For the engine: the shape in world x and y.
    virtual void BuildWorldShape(detail::Shape2D& shape) const = 0;
    // For the engine: the colliders alive, in creation order.
    static const std::vector<Collider2D*>& Registry();
    long long creationIndex() const { return creationIndex_; }

private:
    long long creationIndex_;
};

}  // namespace engine
