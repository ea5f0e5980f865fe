/*
 * Keeps the list of live colliders that the physics queries scan, and answers point, contact and
 * bounds questions for single colliders. The answers come from a shape that BuildWorldShape makes
 * on the spot, so they follow the current transform with no cached state to refresh.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "Shape2D.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<Collider2D*>& Colliders() {
    // Never destroyed: see Application::Shutdown.
    static std::vector<Collider2D*>& colliders = *new std::vector<Collider2D*>();
    return colliders;
}

long long nextCreationIndex = 0;

}  // namespace

// The index grows with each construction, which gives queries a stable last tie-break.
Collider2D::Collider2D() : creationIndex_(nextCreationIndex++) { Colliders().push_back(this); }

Collider2D::~Collider2D() { std::erase(Colliders(), this); }

// This is the live list: creating or destroying a collider while iterating over it invalidates the
// iteration.
const std::vector<Collider2D*>& Collider2D::Registry() { return Colliders(); }

Bounds Collider2D::bounds() const {
    Vector3 position = transform() ? transform()->position() : Vector3::zero;
    detail::Shape2D shape;
    BuildWorldShape(shape);
    Vector2 low;
    Vector2 high;
    // A shape without points gives a zero-size box at the object's position.
    if (!detail::Extent(shape, low, high)) return Bounds(position, Vector3::zero);
    Bounds box;
    box.SetMinMax(Vector3(low.x, low.y, position.z), Vector3(high.x, high.y, position.z));
    return box;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    if (!isActiveAndEnabled()) return false;
    detail::Shape2D shape;
    BuildWorldShape(shape);
    return detail::Contains(shape, point);
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    if (!other || other == this || !isActiveAndEnabled() || !other->isActiveAndEnabled()) return false;
    detail::Shape2D mine;
    detail::Shape2D theirs;
    BuildWorldShape(mine);
    other->BuildWorldShape(theirs);
    return detail::Overlap(mine, theirs);
}

}  // namespace engine
