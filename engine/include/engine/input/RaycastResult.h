#pragma once
// One object under a pointer, as a raycaster found it. Results of a raycast are
// ordered front first (see EventSystem::RaycastAll).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class BaseRaycaster;
class Camera;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;  // the UI raycaster that found it; null for a 2D collider
    Ref<Camera> eventCamera;    // the camera of the hit's space; null for an overlay canvas
    bool isCollider = false;    // a 2D collider hit through Camera::main
    float distance = 0.0f;      // along the camera ray, world units; 0 for an overlay canvas
    int index = 0;              // order within its raycaster's results
    int depth = 0;              // draw order within a canvas: higher is drawn later, in front
    int sortingOrder = 0;       // the canvas's or the renderer's sorting order
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
