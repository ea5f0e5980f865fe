// How the simulated child plays the ice cream's own stages, through the screen:
// in the waffle dough it carries batter with the spoon from the plate into the
// waffle iron until the batter in the iron stops growing, and lets go; in the
// ice-cream sauce stage (ingredients and mixer as in the sauce stage) it rubs the
// grater over the bowl until the sprinkles stop spreading, and waits for the
// freezer.
#include "Eyes.h"
#include "Runtime/Views/DoughStage/DoughPlate.h"
#include "Runtime/Views/DoughStage/WaffleIron.h"
#include "Runtime/Views/DoughStage/WaffleIronSpoon.h"
#include "Runtime/Views/SauceStage/SauceCheeseGrater.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "SimulatedChild.h"

namespace runner {

using namespace engine;
using PizzaGame::Views::DoughStage::DoughPlate;
using PizzaGame::Views::DoughStage::WaffleIron;
using PizzaGame::Views::DoughStage::WaffleIronSpoon;
using PizzaGame::Views::SauceStage::SauceCheeseGrater;
using PizzaGame::Views::SauceStage::SauceStageBowl;
using PizzaGame::Views::SauceStage::SauceStagePizza;

SimulatedChild::NextMove SimulatedChild::SeeIceCreamStages() {
    const DoughPlate* plate = Eyes::FirstShown<DoughPlate>();
    const WaffleIron* iron = Eyes::FirstShown<WaffleIron>();
    if (plate && iron && Eyes::Drawn(*plate) && Eyes::Drawn(*iron))
        for (WaffleIronSpoon* spoon : Eyes::Shown<WaffleIronSpoon>())
            if (Eyes::Drawn(*spoon) && !SetAside(spoon)) return {Move::SpoonBatter, Ref<Component>(spoon)};
    // Sprinkles go over the bowl when there is no pizza.
    const SauceStageBowl* bowl = Eyes::FirstShown<SauceStageBowl>();
    if (!bowl || !Eyes::Drawn(*bowl)) return {};
    const SauceStagePizza* pizza = Eyes::FirstShown<SauceStagePizza>();
    if (pizza && Eyes::Drawn(*pizza)) return {};
    for (SauceCheeseGrater* grater : Eyes::Shown<SauceCheeseGrater>())
        if (Eyes::Drawn(*grater) && !SetAside(grater)) return {Move::Sprinkle, Ref<Component>(grater)};
    return {};
}

Task<bool> SimulatedChild::SpoonBatterAsync(Ref<Component> spoon, CancellationToken token) {
    Ref<WaffleIron> iron(Eyes::FirstShown<WaffleIron>());
    const DoughPlate* plate = Eyes::FirstShown<DoughPlate>();
    auto platePoint = plate ? Eyes::DrawnCentre(*plate) : std::nullopt;
    auto ironPoint = iron ? Eyes::DrawnCentre(*iron) : std::nullopt;
    if (!platePoint || !ironPoint) co_return false;
    Carry carry{"child spoons batter from the plate into the waffle iron",
                "child sees the waffle iron full and lets go of the spoon", 10, 0.0f,
                [iron] { return iron && Fills(*iron, "IronBatter_", "WaffleIron", 0.75f); }};
    const bool carried = co_await CarryWithSpoonAsync(spoon, *platePoint, *ironPoint, carry,
                                                      LooksDone(Ref<Component>(iron), "IronBatter_", 2, 5), token);
    co_return carried;
}

Task<bool> SimulatedChild::SprinkleAsync(Ref<Component> grater, CancellationToken token) {
    SauceStageBowl* bowl = Eyes::FirstShown<SauceStageBowl>();
    auto centre = bowl ? Eyes::Centre(Eyes::DrawnBounds(*bowl, "SauceBowl")) : std::nullopt;
    if (!centre) co_return false;
    const bool grated = co_await RubGraterAsync(grater, *centre, "child grates sprinkles over the ice cream",
                                                LooksDone(Ref<Component>(bowl), "IceCreamSprinkles_", 4, 12), token);
    if (!grated) co_return false;
    transcript_.Say("child sees the ice cream sprinkled, lets go of the grater and waits for the freezer");
    co_await FramesAsync(30, token);
    co_return true;
}

}  // namespace runner
