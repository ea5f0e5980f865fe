/*
 * Gathers the colliders in OnValidate and turns that stored list into boxes on request, so
 * GizmoBoxes sees only what the last OnValidate found.
 */
#include "Runtime/Utils/ColliderDebugDrawer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Utils {

void ColliderDebugDrawer::OnValidate() {
    // Emptied first, or a repeated call would list each collider twice.
    _colliders.clear();
    for (engine::Collider2D* collider : GetComponentsInChildren<engine::Collider2D>(true)) _colliders.emplace_back(collider);
}

std::vector<engine::Bounds> ColliderDebugDrawer::GizmoBoxes() const {
    std::vector<engine::Bounds> boxes;
    if (!_canDraw) return boxes;
    for (const engine::Ref<engine::Collider2D>& collider : _colliders) {
        if (!collider) continue;
        const engine::Vector3 position = collider->transform()->position();
        const engine::Vector3 centre(position.x + collider->offset.x, position.y + collider->offset.y, 0.0f);
        // Extents are half sizes: 0.5 by 1 gives a box of 1 by 2.
        boxes.emplace_back(centre, collider->bounds().extents * 2.0f);
    }
    return boxes;
}

}  // namespace PizzaGame::Utils
