/*
 * Pushes one render setting at a time to the listed sprites, skipping empty references, so the
 * list must be filled, in the scene or by SetIngredients, before the setters have any effect.
 */
#include "Runtime/Views/FinalStage/Ingredient.h"

#include "engine/scene/GameObject.h"

namespace PizzaGame::Views::FinalStage {

void Ingredient::SetSpriteSortingOrder(int order) {
    for (const auto& sprite : _ingredientsSprites)
        if (sprite) sprite->sortingOrder = order;
}

void Ingredient::SetMaskable() {
    for (const auto& sprite : _ingredientsSprites)
        if (sprite) sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;
}

void Ingredient::SetIngredients() {
    // Without this a repeated call would list the same sprites twice.
    _ingredientsSprites.clear();
    for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true))
        _ingredientsSprites.emplace_back(sprite);
}

}  // namespace PizzaGame::Views::FinalStage
