/*
 * Reaches the hit object's transform through its collider; null without a hit.
 */
#include "engine/physics2d/RaycastHit2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
