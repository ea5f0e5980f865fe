#pragma once
// Where a dragged item was let go: the last of the 2D hits along the camera's ray
// through the finger whose object carries a T (hits come nearest first; a later
// hit without a T does not clear the one found). Null when none does.
#include "engine/input/PointerEventData.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

namespace PizzaGame::Utils {

template <class T>
T* LastHitWith(const engine::Camera& camera, const engine::PointerEventData& pointer) {
    const engine::Ray ray = camera.ScreenPointToRay(engine::Vector3(pointer.position.x, pointer.position.y, 0.0f));
    T* found = nullptr;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::GetRayIntersectionAll(ray))
        if (hit.collider)
            if (T* candidate = hit.collider->GetComponent<T>()) found = candidate;
    return found;
}

}  // namespace PizzaGame::Utils
