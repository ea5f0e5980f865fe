#pragma once
// Editor-authored points looked up by the Id of what stands on them (a point type
// with `IngredientObject` and `Index`): the first match, required.
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace PizzaGame::Utils::PointsById {

template <class Point>
engine::GameObject& PointOf(const std::vector<Point>& points, const std::string& id) {
    for (const Point& point : points)
        if (point.Index == id && point.IngredientObject) return *point.IngredientObject;
    throw engine::NoMatchingElement();
}

// Each view takes the position and rotation of its point and becomes a child of
// `parent`, keeping its world placement. Every point is found before anything moves.
template <class Point, class View>
void PlaceOnPoints(const std::vector<Point>& points, const std::vector<engine::Ref<View>>& views,
                   engine::Transform* parent) {
    std::vector<engine::GameObject*> found;
    found.reserve(views.size());
    for (const auto& view : views) found.push_back(&PointOf(points, view->Id));
    for (std::size_t i = 0; i < views.size(); ++i) {
        engine::Transform* item = views[i]->transform();
        item->SetPositionAndRotation(found[i]->transform()->position(), found[i]->transform()->rotation());
        item->SetParent(parent, true);
    }
}

// Each draggable view's home becomes the x and y of its point.
template <class Point, class View>
void SetHomesOnPoints(const std::vector<Point>& points, const std::vector<engine::Ref<View>>& views) {
    for (const auto& view : views) {
        const engine::Vector3 point = PointOf(points, view->Id).transform()->position();
        view->SetInitPosition(point.x, point.y);
    }
}

}  // namespace PizzaGame::Utils::PointsById
