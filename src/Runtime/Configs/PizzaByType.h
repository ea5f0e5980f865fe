#pragma once
// Pizza-by-shape records authored inside the visual bundles: which template a
// stage creates for the dough shape the child chose.
#include <vector>

#include "Runtime/Configs/PizzaShape.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Configs {

// The sauce stage's pizza for a shape.
struct PizzaByType {
    PizzaShape PizzaType = PizzaShape::Circle;
    engine::Prefab PizzaTemplate;  // holds a SauceStagePizza
};

// The face stage's pizza for a shape.
struct PizzaByTypeAnimals {
    engine::Prefab PizzaTemplate;  // holds a PizzaViewMuzzleStage
    PizzaShape PizzaType = PizzaShape::Circle;
};

// The final stage's baked pizza for a shape.
struct FinalPizzaWithType {
    engine::Prefab PizzaTemplate;  // holds a PizzaTap
    Configs::PizzaShape PizzaShape = Configs::PizzaShape::Circle;
};

// The template of the first record for `shape`, or null when the bundle has none.
template <class Record>
const engine::Prefab* PizzaTemplateFor(const std::vector<Record>& records, PizzaShape shape) {
    for (const Record& record : records)
        if (record.PizzaType == shape) return &record.PizzaTemplate;
    return nullptr;
}

}  // namespace PizzaGame::Configs
