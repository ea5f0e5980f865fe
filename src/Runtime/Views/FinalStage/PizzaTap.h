#pragma once
// The pizza of the final stage (or the waffle of the ice cream): the collider on
// which decor lands, the collider that takes the bites, the raw and baked looks,
// and the cut lines drawn after baking.
//
// Both colliders must sit on the pizza's own object: the engine sends a
// collider's press message only to the components of its object, and that press
// raises Tap with the index of the newest device touch (the number of touches
// minus one; -1 for a mouse, which has no touch).
//
// Collider modes: decor (EnablePizzaCollider) while toppings are placed, off
// (DisableTapZone) while it is carried around, tap (EnableTapZone) while the child
// may bite.
#include <functional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventInterfaces.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace PizzaGame::Views::FinalStage {

class PizzaTap : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    // A press on one of the pizza's colliders, with the newest touch's index.
    engine::Event<int> Tap;

    const engine::Ref<engine::Collider2D>& PizzaCollider() const { return _pizzaCollider; }
    const engine::Ref<engine::Collider2D>& TapCollider() const { return _tapCollider; }

    // Decor mode: tap collider off, decor collider on.
    void EnablePizzaCollider();
    // Tap mode: tap collider on, decor collider off.
    void EnableTapZone();
    // Both colliders off.
    void DisableTapZone();
    // Baked look on, raw look off, cut-line root on.
    void BakePizza();
    // Draws the cut lines one after another: for each, `onShowCut` (when given),
    // then its fill amount tweened to 1 over `duration`; then the drawn lines give
    // way to the finished cut picture. Cancelling stops where the tween stands.
    engine::Task<> ShowCutVisualizationAsync(engine::CancellationToken token, float duration,
                                             std::function<void()> onShowCut);

    void OnMouseDown() override;

    // Scene data.
    std::vector<engine::Ref<engine::Image>> _cutUIVisualization;  // drawn in order
    engine::Ref<engine::GameObject> _cutSpriteVisualization;       // the finished cut lines
    engine::Ref<engine::GameObject> _cutUIRoot;                    // parent of the drawn lines
    engine::Ref<engine::Collider2D> _tapCollider;
    engine::Ref<engine::Collider2D> _pizzaCollider;
    engine::Ref<engine::GameObject> _bakePizzaSceneObject;
    engine::Ref<engine::GameObject> _defaultPizzaSceneObject;

private:
    static void SetEnabled(const engine::Ref<engine::Collider2D>& collider, bool enabled);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};

}  // namespace PizzaGame::Views::FinalStage

ENGINE_TYPE(PizzaGame::Views::FinalStage::PizzaTap, "PizzaGame.Views.FinalStage", "PizzaTap");
