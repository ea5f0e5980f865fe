#pragma once
// Puts a dropped decor piece onto the pizza or throws it away. A piece lands
// when the first collider under its position (a 2D point query, nearest first)
// has the same object name as the pizza's decor collider; it then sinks
// YPositionDelta along world z per piece placed before it (so later pieces lie
// in front), gets the sorting order DecorSortingOrder and becomes a child of the
// pizza's collider object, keeping its world pose, with the DecorPlacing sound.
// Any other piece is destroyed, silently. Pieces stay on the pizza for the rest
// of the game.
//
// The sound service and its configuration are injected after construction.
#include <vector>

#include "Runtime/Sound/PizzaAudioConfig.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/FinalStage/Ingredient.h"
#include "engine/di/IInjectable.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::FinalStage {

class SetPizzaDecor : public engine::IInjectable {
public:
    static constexpr int DecorSortingOrder = 38;
    static constexpr float YPositionDelta = 0.01f;  // world z units per placed piece

    explicit SetPizzaDecor(engine::Ref<engine::Collider2D> pizzaCollider);

    void Inject(engine::IObjectResolver& resolver) override;

    // Places `ingredient` on the pizza or destroys it (see the top of this file).
    void TrySetDecorObject(Ingredient* ingredient);
    // Every placed piece is drawn only outside sprite masks, in placement order.
    void SetMaskable();

    // Queries.
    const std::vector<engine::Ref<Ingredient>>& PlacedDecors() const { return _pizzaDecors; }
    int PlacedCount() const { return _itemDecorCount; }

private:
    bool IsOverPizza(const Ingredient& ingredient) const;

    engine::Ref<Sound::PizzaAudioService> _soundService;
    engine::Ref<Sound::PizzaAudioConfig> _soundConfig;
    std::vector<engine::Ref<Ingredient>> _pizzaDecors;
    int _itemDecorCount = 0;
    engine::Ref<engine::Collider2D> _pizzaCollider;
};

}  // namespace PizzaGame::Views::FinalStage
