/*
 * Decides the fate of a dropped piece: IsOverPizza tests what lies under it, then
 * TrySetDecorObject either destroys it or fixes it to the pizza and records it. The recorded list
 * lets SetMaskable reach the placed pieces later, and the running count sets the depth of the next
 * one. Inject must come before the first successful placement, which plays a sound.
 */
#include "Runtime/Views/FinalStage/SetPizzaDecor.h"

#include "engine/di/IObjectResolver.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Views::FinalStage {

SetPizzaDecor::SetPizzaDecor(engine::Ref<engine::Collider2D> pizzaCollider)
    : _pizzaCollider(std::move(pizzaCollider)) {}

void SetPizzaDecor::Inject(engine::IObjectResolver& resolver) {
    _soundService = resolver.Resolve<Sound::PizzaAudioService>();
    _soundConfig = resolver.Resolve<Sound::PizzaAudioConfig>();
}

bool SetPizzaDecor::IsOverPizza(const Ingredient& ingredient) const {
    // Without a pizza collider no piece lands, which also protects the parenting step in
    // TrySetDecorObject.
    if (!_pizzaCollider) return false;
    const engine::Vector3 at = ingredient.transform()->position();
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(at.x, at.y));
    return hit && hit->gameObject()->name == _pizzaCollider->gameObject()->name;
}

void SetPizzaDecor::TrySetDecorObject(Ingredient* ingredient) {
    if (!ingredient) return;
    if (!IsOverPizza(*ingredient)) {
        engine::Object::Destroy(ingredient->gameObject());
        return;
    }
    engine::Transform* piece = ingredient->transform();
    // Uses the count before it is raised: the first piece keeps its z, the third (count 2) moves
    // by -0.02. The distinct depths separate pieces that share one sorting order.
    piece->SetPosition(piece->position() - engine::Vector3(0.0f, 0.0f, YPositionDelta * static_cast<float>(_itemDecorCount)));
    ingredient->SetSpriteSortingOrder(DecorSortingOrder);
    // Keeps the world position just set, depth offset included.
    piece->SetParent(_pizzaCollider->transform(), true);
    _pizzaDecors.emplace_back(ingredient);
    ++_itemDecorCount;
    _soundService->Play(_soundConfig->DecorPlacing);
}

void SetPizzaDecor::SetMaskable() {
    for (const auto& decor : _pizzaDecors)
        if (decor) decor->SetMaskable();
}

}  // namespace PizzaGame::Views::FinalStage
