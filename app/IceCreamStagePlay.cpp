// How the simulated child plays the ice cream's own stages, through the screen:
// in the waffle dough it carries batter with the spoon from the plate into the
// waffle iron until the iron is full, and lets go; in the ice-cream sauce stage
// (ingredients and mixer as in the sauce stage) it rubs the grater over the bowl
// until the sprinkles cover the ice cream, and waits for the freezer.
#include <functional>

#include "Eyes.h"
#include "Runtime/Views/DoughStage/DoughPlate.h"
#include "Runtime/Views/DoughStage/WaffleIron.h"
#include "Runtime/Views/DoughStage/WaffleIronSpoon.h"
#include "Runtime/Views/SauceStage/SauceCheeseGrater.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "SimulatedChild.h"
#include "engine/input/SimulatedInput.h"

namespace runner {

using namespace engine;
using PizzaGame::Views::DoughStage::DoughPlate;
using PizzaGame::Views::DoughStage::WaffleIron;
using PizzaGame::Views::DoughStage::WaffleIronSpoon;
using PizzaGame::Views::SauceStage::SauceCheeseGrater;
using PizzaGame::Views::SauceStage::SauceStageBowl;
using PizzaGame::Views::SauceStage::SauceStagePizza;

namespace {

constexpr int kFinger = 0;

template <class T>
T* FirstShownOf() {
    auto shown = Eyes::Shown<T>();
    return shown.empty() ? nullptr : shown.front();
}

bool GripReady(const Collider2D* grip) { return grip && grip->enabled() && grip->gameObject()->activeInHierarchy(); }

bool AllShown(const std::vector<Ref<GameObject>>& pictures) {
    for (const auto& picture : pictures)
        if (!picture || !picture->activeInHierarchy()) return false;
    return !pictures.empty();
}

}  // namespace

Task<bool> SimulatedChild::PlayIceCreamStagesAsync(CancellationToken token) {
    const bool spooned = co_await SpoonBatterAsync(token);
    if (spooned) co_return true;
    const bool grated = co_await SprinkleIceCreamAsync(token);
    co_return grated;
}

// Carries batter from the plate to the iron, spoonful by spoonful, until the iron is full.
Task<bool> SimulatedChild::SpoonBatterAsync(CancellationToken token) {
    WaffleIronSpoon* found = nullptr;
    for (WaffleIronSpoon* spoon : Eyes::Shown<WaffleIronSpoon>())
        if (GripReady(spoon->Grip()) && !spoon->IsFollowing()) found = spoon;
    DoughPlate* plate = FirstShownOf<DoughPlate>();
    WaffleIron* iron = FirstShownOf<WaffleIron>();
    if (!found || !plate || !iron || iron->IsFilled() || !found->_filledCollider) co_return false;
    auto grip = Eyes::ScreenPoint(*found->Grip());
    auto end = Eyes::ScreenPoint(*found->_filledCollider);
    auto platePoint = Eyes::ScreenPoint(*plate);
    auto ironPoint = Eyes::ScreenPoint(*iron);
    if (!grip || !end || !platePoint || !ironPoint) co_return false;
    Ref<WaffleIron> watched(iron);
    // The finger holds the handle; the bowl of the spoon is this far from it.
    const Vector2 reach = *end - *grip;
    transcript_.Say("child spoons batter from the plate into the waffle iron");
    SimulatedInput::PressTouch(kFinger, *grip);
    co_await FramesAsync(1, token);
    Vector2 at = *grip;
    for (int trip = 0; trip < 10 && watched && !watched->IsFilled(); ++trip) {
        const Vector2 dip = *platePoint - reach;
        co_await MoveFingerAsync(at, dip, 20, token);
        co_await FramesAsync(15, token);
        const Vector2 pour = *ironPoint - reach;
        co_await MoveFingerAsync(dip, pour, 25, token);
        co_await FramesAsync(15, token);
        at = pour;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    transcript_.Say("child sees the waffle iron full and lets go of the spoon");
    co_await FramesAsync(30, token);
    co_return true;
}

// Rubs the grater to and fro over the bowl (there is no pizza) until every sprinkle picture shows.
Task<bool> SimulatedChild::SprinkleIceCreamAsync(CancellationToken token) {
    if (!Eyes::Shown<SauceStagePizza>().empty()) co_return false;
    SauceCheeseGrater* found = nullptr;
    for (SauceCheeseGrater* grater : Eyes::Shown<SauceCheeseGrater>())
        if (grater->IsEnabled() && GripReady(grater->Grip()) && !grater->IsFollowing()) found = grater;
    SauceStageBowl* bowl = FirstShownOf<SauceStageBowl>();
    if (!found || !bowl || bowl->_sprinklingStages.empty() || !found->_graterPartCollider) co_return false;
    auto centre = Eyes::ScreenPoint(*bowl);
    if (!centre) co_return false;
    Ref<SauceStageBowl> watched(bowl);
    transcript_.Say("child grates sprinkles over the ice cream");
    std::function<bool()> covered = [watched] { return watched && AllShown(watched->_sprinklingStages); };
    const bool rubbed = co_await RubGraterAsync(*found, *centre, covered, token);
    if (!rubbed) co_return false;
    transcript_.Say("child sees the ice cream sprinkled, lets go of the grater and waits for the freezer");
    co_await FramesAsync(30, token);
    co_return true;
}

}  // namespace runner
