// How the simulated child plays the sauce stage, through the screen: it drags
// each ingredient onto the outline that shows the same thing, stirs in circles
// round the bowl until the sauce in it stops changing, carries sauce with the
// spoon from the bowl to the pizza until the sauce on the pizza stops spreading
// (ice cream onto the waffle likewise), and rubs the grater over the pizza until
// the cheese stops growing, letting go after each.
#include <cmath>

#include "Eyes.h"
#include "Runtime/Views/FinalStage/Waffle.h"
#include "Runtime/Views/SauceStage/BaseIngredient.h"
#include "Runtime/Views/SauceStage/BaseStirrer.h"
#include "Runtime/Views/SauceStage/SauceCheeseGrater.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "Runtime/Views/SauceStage/SauceStageSpoon.h"
#include "SimulatedChild.h"
#include "engine/input/SimulatedInput.h"

namespace runner {

using namespace engine;
using namespace PizzaGame::Views::SauceStage;

namespace {

constexpr int kFinger = 0;
constexpr float kPi = 3.14159265f;

std::optional<Vector2> BowlCentre() {
    const SauceStageBowl* bowl = Eyes::FirstShown<SauceStageBowl>();
    return bowl ? Eyes::Centre(Eyes::DrawnBounds(*bowl, "SauceBowl")) : std::nullopt;
}

// A drawn tool of type T it has not put down lately.
template <class T>
T* ToolToTake(const SimulatedChild& child) {
    for (T* tool : Eyes::Shown<T>())
        if (Eyes::Drawn(*tool) && !child.SetAside(tool)) return tool;
    return nullptr;
}

}  // namespace

SimulatedChild::NextMove SimulatedChild::SeeSauceStage() {
    const SauceStageBowl* pot = Eyes::FirstShown<SauceStageBowl>();
    const auto inPot = pot ? Eyes::DrawnBounds(*pot, "SauceBowl") : std::nullopt;
    for (BaseIngredient* ingredient : Eyes::Shown<BaseIngredient>())
        if (OnTheTable(*ingredient, inPot)) return {Move::SauceIngredient, Ref<Component>(ingredient)};
    const bool bowl = BowlCentre().has_value();
    const SauceStagePizza* pizza = Eyes::FirstShown<SauceStagePizza>();
    const bool onPizza = pizza && Eyes::Drawn(*pizza);
    if (bowl)
        if (auto* stirrer = ToolToTake<BaseStirrer>(*this)) return {Move::StirSauce, Ref<Component>(stirrer)};
    if (bowl && onPizza)
        if (auto* spoon = ToolToTake<SauceStageSpoon>(*this)) return {Move::SpoonSauce, Ref<Component>(spoon)};
    if (onPizza)
        if (auto* grater = ToolToTake<SauceCheeseGrater>(*this)) return {Move::Grate, Ref<Component>(grater)};
    return {};
}

Task<bool> SimulatedChild::AddSauceIngredientAsync(Ref<Component> ingredient, CancellationToken token) {
    co_return co_await DropOnOutlineAsync(ingredient, " into the pot", token);
}

// Circles the stirrer round the middle of the bowl until the sauce stops changing.
Task<bool> SimulatedChild::StirSauceAsync(Ref<Component> stirrer, CancellationToken token) {
    auto start = stirrer ? Eyes::DrawnCentre(*stirrer) : std::nullopt;
    auto centre = BowlCentre();
    if (!start || !centre) co_return false;
    const float radius = std::max((*start - *centre).magnitude(), 60.0f);
    float angle = std::atan2(start->y - centre->y, start->x - centre->x);
    constexpr int kFramesPerTurn = 32;
    const Vector2 first = *centre + Vector2(std::cos(angle - 0.5f), std::sin(angle - 0.5f)) * radius;
    const bool taken = co_await TakeAsync(stirrer, *start, (first - *start).normalized() * 30.0f, token);
    if (!taken) co_return false;
    transcript_.Say("child stirs the sauce in circles");
    // Turns on after the sauce stopped changing: it is not quite done when its last picture shows.
    LooksDone mixed(Ref<Component>(Eyes::FirstShown<SauceStageBowl>()), "SauceMix_", 2 * kFramesPerTurn,
                    8 * kFramesPerTurn);
    for (int frame = 0; frame < 900; ++frame) {
        angle -= 2.0f * kPi / static_cast<float>(kFramesPerTurn);  // clockwise
        SimulatedInput::MoveTouch(kFinger, *centre + Vector2(std::cos(angle), std::sin(angle)) * radius);
        co_await FramesAsync(1, token);
        if (mixed() || Gone(stirrer)) break;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    PutDown(stirrer);
    transcript_.Say("child sees the sauce mixed and lets go of the stirrer");
    co_await FramesAsync(30, token);
    co_return true;
}

// Carries sauce from the bowl to the pizza until the sauce on it stops spreading.
Task<bool> SimulatedChild::SpoonAsync(Ref<Component> spoon, CancellationToken token) {
    Ref<SauceStagePizza> pizza(Eyes::FirstShown<SauceStagePizza>());
    auto bowlPoint = BowlCentre();
    auto pizzaPoint = pizza ? Eyes::DrawnCentre(*pizza) : std::nullopt;
    if (!bowlPoint || !pizzaPoint) co_return false;
    // The ice cream's final stage has the same spoon, carrying ice cream onto the waffle.
    const bool waffle = pizza->GetComponent<PizzaGame::Views::FinalStage::Waffle>() != nullptr;
    Carry carry{waffle ? "child spoons ice cream from the bowl onto the waffle"
                       : "child spoons sauce from the bowl onto the pizza",
                waffle ? "child sees the waffle full of ice cream and lets go of the spoon"
                       : "child sees the pizza covered with sauce and lets go of the spoon",
                8, 40.0f};
    // The sauce covers the pizza when it spreads over nearly all of it.
    if (!waffle) carry.full = [pizza] { return pizza && Fills(*pizza, "PizzaSauce_", "SaucePizza_", 0.85f); };
    const bool carried = co_await CarryWithSpoonAsync(spoon, *bowlPoint, *pizzaPoint, carry,
                                                      LooksDone(Ref<Component>(pizza), waffle ? "" : "PizzaSauce_", 1, 3),
                                                      token);
    co_return carried;
}

// Rubs the grater to and fro over the pizza until the cheese on it stops growing.
Task<bool> SimulatedChild::GrateAsync(Ref<Component> grater, CancellationToken token) {
    SauceStagePizza* pizza = Eyes::FirstShown<SauceStagePizza>();
    auto centre = pizza ? Eyes::DrawnCentre(*pizza) : std::nullopt;
    if (!centre) co_return false;
    const bool grated = co_await RubGraterAsync(grater, *centre, "child grates cheese over the pizza",
                                                LooksDone(Ref<Component>(pizza), "PizzaCheese_", 4, 12), token);
    if (!grated) co_return false;
    transcript_.Say("child sees the cheese all over the pizza and lets go of the grater");
    co_await FramesAsync(30, token);
    co_return true;
}

// Takes the grater and rubs its blade (the bottom of its picture) to and fro
// over `centre` until `done`, saying `saying` once it holds it, and lets go.
// False when the grater did not follow.
Task<bool> SimulatedChild::RubGraterAsync(Ref<Component> grater, Vector2 centre, std::string saying,
                                          LooksDone done, CancellationToken token) {
    auto picture = grater ? Eyes::DrawnBounds(*grater) : std::nullopt;
    if (!picture) co_return false;
    const Vector2 grip = *Eyes::Centre(picture);
    const Vector2 reach(0.0f, -picture->height * 5.0f / 12.0f);
    const Vector2 left = centre - reach - Vector2(120.0f, 0.0f);
    const Vector2 right = centre - reach + Vector2(120.0f, 0.0f);
    const Vector2 nudge = (left - grip).normalized() * 30.0f;
    const bool taken = co_await TakeAsync(grater, grip, nudge, token);
    if (!taken) co_return false;
    transcript_.Say(saying);
    co_await MoveFingerAsync(grip + nudge, left, 20, token);
    co_await RubAsync(grater, left, right, 12, 60, done, token);
    co_return true;
}

}  // namespace runner
