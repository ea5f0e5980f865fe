#pragma once
// A transform with a sorting number.
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Utils {

struct SortingInfo {
    SortingInfo(int id, engine::Transform* transform) : Transform(transform), SortingID(id) {}

    engine::Ref<engine::Transform> Transform;
    int SortingID = 0;
};

}  // namespace PizzaGame::Utils
