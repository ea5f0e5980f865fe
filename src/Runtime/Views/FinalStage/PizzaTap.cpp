/*
 * Switches the pizza between its collider modes and its raw, baked and cut looks, and turns
 * presses into Tap events. BakePizza comes before ShowCutVisualizationAsync, since it activates
 * the root under which the cut lines fill; the animation then hides that root and shows the
 * finished cut picture. Missing scene references are skipped by the two static helpers.
 */
#include "Runtime/Views/FinalStage/PizzaTap.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/input/Input.h"
#include "engine/ui/UITweens.h"

namespace PizzaGame::Views::FinalStage {

void PizzaTap::EnablePizzaCollider() {
    // The outgoing collider goes off before the other comes on, so the two are not enabled
    // together during the switch.
    SetEnabled(_tapCollider, false);
    SetEnabled(_pizzaCollider, true);
}

void PizzaTap::EnableTapZone() {
    SetEnabled(_pizzaCollider, false);
    SetEnabled(_tapCollider, true);
}

void PizzaTap::DisableTapZone() {
    SetEnabled(_tapCollider, false);
    SetEnabled(_pizzaCollider, false);
}

void PizzaTap::BakePizza() {
    SetActive(_bakePizzaSceneObject, true);
    SetActive(_defaultPizzaSceneObject, false);
    SetActive(_cutUIRoot, true);
}

engine::Task<> PizzaTap::ShowCutVisualizationAsync(engine::CancellationToken token, float duration,
                                                   std::function<void()> onShowCut) {
    // A copy: the list is scene data and must not change under the loop.
    std::vector<engine::Ref<engine::Image>> lines = _cutUIVisualization;
    // Tracks this component across the awaits: it can be destroyed while a line is filling, and
    // its members must not be touched after that.
    engine::Ref<PizzaTap> self(this);
    for (const engine::Ref<engine::Image>& line : lines) {
        // Runs before the empty check, so an empty entry still triggers the callback but takes no
        // fill time.
        if (onShowCut) onShowCut();
        if (!line) continue;
        engine::Tweener fill = engine::DOFillAmount(line.get(), 1.0f, duration);
        engine::Task<> filling = Utils::TweenExtensions::AwaitForCompleteWithKilling(fill, token);
        co_await filling;
        if (!self) co_return;  // the pizza went with its scene
    }
    SetActive(_cutUIRoot, false);
    SetActive(_cutSpriteVisualization, true);
}

// With two fingers down this sends 1, the second touch; with none it sends -1.
void PizzaTap::OnMouseDown() { Tap.Invoke(engine::Input::touchCount() - 1); }

void PizzaTap::SetEnabled(const engine::Ref<engine::Collider2D>& collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

void PizzaTap::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace PizzaGame::Views::FinalStage
