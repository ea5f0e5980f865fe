#pragma once
// An authoring aid: the wire boxes an editor draws over the 2D colliders of an
// object and its children. The running game draws nothing.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Utils {

class ColliderDebugDrawer : public engine::MonoBehaviour {
public:
    // Collects every 2D collider of the object and its children.
    void OnValidate();
    // One box per collider when drawing is on: centred at the collider's object
    // plus its offset (z 0), twice the collider's extents in size.
    std::vector<engine::Bounds> GizmoBoxes() const;

    // Scene data.
    std::vector<engine::Ref<engine::Collider2D>> _colliders;
    bool _canDraw = false;
    engine::Color _color = engine::Color::green;
};

}  // namespace PizzaGame::Utils

ENGINE_TYPE(PizzaGame::Utils::ColliderDebugDrawer, "PizzaGame.Utils", "ColliderDebugDrawer");
