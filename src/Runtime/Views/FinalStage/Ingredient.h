#pragma once
// A decor piece of the final stage: one or more sprites that a topping button
// (DragItem) creates when the child pulls it sideways, and that SetPizzaDecor
// places on the pizza or throws away. It has no collider of its own, so a point
// query at its position finds what lies under it.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::FinalStage {

class Ingredient : public engine::MonoBehaviour {
public:
    // Every sprite of the piece gets `order` as its sorting order.
    void SetSpriteSortingOrder(int order);
    // Every sprite of the piece is drawn only outside sprite masks (the bite marks).
    void SetMaskable();
    // Authoring aid: fills the sprite list with every sprite under the piece's
    // object, inactive ones too, in hierarchy order.
    void SetIngredients();

    // Scene data.
    std::vector<engine::Ref<engine::SpriteRenderer>> _ingredientsSprites;
};

}  // namespace PizzaGame::Views::FinalStage

ENGINE_TYPE(PizzaGame::Views::FinalStage::Ingredient, "PizzaGame.Views.FinalStage", "Ingredient");
