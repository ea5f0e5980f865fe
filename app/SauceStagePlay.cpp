// How the simulated child plays the sauce stage, through the screen: it drags
// each ingredient onto the outline that shows in the bowl, stirs in circles
// until the sauce looks mixed, carries sauce with the spoon from the bowl to the
// pizza until the pizza is covered (ice cream onto the waffle likewise), and rubs the grater over the pizza until the
// cheese covers it, letting go after each.
#include <cmath>

#include "Eyes.h"
#include "SimulatedChild.h"
#include "Runtime/Views/FinalStage/Waffle.h"
#include "Runtime/Views/SauceStage/BaseIngredient.h"
#include "Runtime/Views/SauceStage/BaseStirrer.h"
#include "Runtime/Views/SauceStage/SauceCheeseGrater.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "Runtime/Views/SauceStage/SauceStageShadow.h"
#include "Runtime/Views/SauceStage/SauceStageSpoon.h"
#include "engine/async/FrameWaits.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics2d/Collider2D.h"

namespace runner {

using namespace engine;
using namespace PizzaGame::Views::SauceStage;

namespace {

constexpr int kFinger = 0;
constexpr float kPi = 3.14159265f;

bool GripFree(const Collider2D* grip) { return grip && grip->enabled() && grip->gameObject()->activeInHierarchy(); }

// What the child sees of a list of pictures: whether the last one shows.
bool LastShown(const std::vector<Ref<GameObject>>& pictures) {
    return !pictures.empty() && pictures.back() && pictures.back()->activeInHierarchy();
}

bool AllShown(const std::vector<Ref<GameObject>>& pictures) {
    for (const auto& picture : pictures)
        if (!picture || !picture->activeInHierarchy()) return false;
    return !pictures.empty();
}

}  // namespace

Task<bool> SimulatedChild::PlaySauceStageAsync(CancellationToken token) {
    co_return co_await AddSauceIngredientAsync(token) || co_await StirSauceAsync(token) ||
        co_await SpoonSauceAsync(token) || co_await GrateCheeseAsync(token);
}

Task<> SimulatedChild::MoveFingerAsync(Vector2 from, Vector2 to, int steps, CancellationToken token) {
    for (int s = 1; s <= steps; ++s) {
        SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
        co_await DelayFrame(1, PlayerLoopTiming::Update, token);
    }
}

// Lifts an ingredient that waits on the table, looks for its outline and drops it there.
Task<bool> SimulatedChild::AddSauceIngredientAsync(CancellationToken token) {
    for (BaseIngredient* found : Eyes::Shown<BaseIngredient>()) {
        auto* collider = found->GetComponent<Collider2D>();
        if (!found->CanBeDragged || found->InDrag || !GripFree(collider)) continue;
        auto start = Eyes::ScreenPoint(*found);
        if (!start || !Eyes::OnScreen(*start)) continue;
        // Only what lies still on the table can be picked up.
        Ref<BaseIngredient> ingredient(found);
        co_await FramesAsync(1, token);
        if (!ingredient) co_return false;
        auto now = Eyes::ScreenPoint(*ingredient);
        if (!now || (*now - *start).magnitude() > 0.5f) co_return false;
        const std::string id = found->Id;
        SimulatedInput::PressTouch(kFinger, *start);
        co_await FramesAsync(1, token);
        const Vector2 lifted = *start + Vector2(0.0f, 36.0f);
        co_await MoveFingerAsync(*start, lifted, 3, token);
        std::optional<Vector2> target;
        for (int wait = 0; wait < 30 && !target; ++wait) {
            for (SauceStageShadow* shadow : Eyes::Shown<SauceStageShadow>())
                if (shadow->Id == id) target = Eyes::ScreenPoint(*shadow);
            if (!target) co_await FramesAsync(1, token);
        }
        co_await MoveFingerAsync(lifted, target ? *target : *start, 15, token);
        co_await FramesAsync(10, token);  // let the ingredient catch up with the finger
        SimulatedInput::ReleaseTouch(kFinger);
        transcript_.Say("child drags " + id + (target ? " into the pot onto its outline" : " but sees no outline"));
        co_await FramesAsync(20, token);
        co_return true;
    }
    co_return false;
}

// Circles the stirrer round the middle of the bowl until the last mix picture shows.
Task<bool> SimulatedChild::StirSauceAsync(CancellationToken token) {
    BaseStirrer* found = nullptr;
    for (BaseStirrer* stirrer : Eyes::Shown<BaseStirrer>())
        if (GripFree(stirrer->Grip()) && !stirrer->IsFollowing()) found = stirrer;
    SauceStageBowl* bowl = nullptr;
    for (SauceStageBowl* shown : Eyes::Shown<SauceStageBowl>()) bowl = shown;
    if (!found || !bowl || !found->_centerPoint) co_return false;
    auto start = Eyes::ScreenPoint(*found);
    auto centre = Eyes::ScreenPoint(*found->_centerPoint);
    if (!start || !centre) co_return false;
    const float radius = (*start - *centre).magnitude();
    float angle = std::atan2(start->y - centre->y, start->x - centre->x);
    transcript_.Say("child stirs the sauce in circles");
    SimulatedInput::PressTouch(kFinger, *start);
    co_await FramesAsync(1, token);
    // The last picture shows before the sauce is quite done: one more turn after it.
    Ref<SauceStageBowl> watched(bowl);
    constexpr int kFramesPerTurn = 32;
    int turnsLeft = -1;
    for (int frame = 0; frame < 900 && watched && turnsLeft != 0; ++frame) {
        angle -= 2.0f * kPi / static_cast<float>(kFramesPerTurn);  // clockwise
        SimulatedInput::MoveTouch(kFinger, *centre + Vector2(std::cos(angle), std::sin(angle)) * radius);
        co_await FramesAsync(1, token);
        if (turnsLeft < 0 && LastShown(watched->_mixStages)) turnsLeft = kFramesPerTurn;
        if (turnsLeft > 0) --turnsLeft;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    transcript_.Say("child sees the sauce mixed and lets go of the stirrer");
    co_await FramesAsync(30, token);
    co_return true;
}

// Carries sauce from the bowl to the pizza, portion by portion, until the pizza's
// last sauce picture shows; then lets go.
Task<bool> SimulatedChild::SpoonSauceAsync(CancellationToken token) {
    SauceStageSpoon* found = nullptr;
    for (SauceStageSpoon* spoon : Eyes::Shown<SauceStageSpoon>())
        if (GripFree(spoon->Grip()) && !spoon->IsFollowing()) found = spoon;
    if (!found || !found->Bowl() || !found->Pizza() || !found->_filledCollider) co_return false;
    Ref<SauceStageSpoon> spoon(found);
    Ref<SauceStagePizza> pizza = found->Pizza();
    auto grip = Eyes::ScreenPoint(*found->Grip());
    auto end = Eyes::ScreenPoint(*found->_filledCollider);
    auto bowlPoint = Eyes::ScreenPoint(*found->Bowl()->BowCollider());
    auto pizzaPoint = Eyes::ScreenPoint(*pizza);
    if (!grip || !end || !bowlPoint || !pizzaPoint) co_return false;
    // The finger holds the handle; the end that carries the sauce is this far from it.
    const Vector2 reach = *end - *grip;
    // The ice cream's final stage has the same spoon, carrying ice cream onto the waffle.
    const bool waffle = pizza->GetComponent<PizzaGame::Views::FinalStage::Waffle>() != nullptr;
    transcript_.Say(waffle ? "child spoons ice cream from the bowl onto the waffle"
                           : "child spoons sauce from the bowl onto the pizza");
    SimulatedInput::PressTouch(kFinger, *grip);
    co_await FramesAsync(1, token);
    Vector2 at = *grip;
    for (int trip = 0; trip < 8 && spoon && pizza && !LastShown(pizza->_sauceFillStages); ++trip) {
        const Vector2 dip = *bowlPoint - reach;
        co_await MoveFingerAsync(at, dip, 20, token);
        co_await FramesAsync(15, token);
        const Vector2 pour = *pizzaPoint - reach + Vector2(40.0f * static_cast<float>(trip % 3) - 40.0f, 0.0f);
        co_await MoveFingerAsync(dip, pour, 25, token);
        co_await FramesAsync(15, token);
        at = pour;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    transcript_.Say(waffle ? "child sees the waffle full of ice cream and lets go of the spoon"
                           : "child sees the pizza covered with sauce and lets go of the spoon");
    co_await FramesAsync(30, token);
    co_return true;
}

// Rubs the grater to and fro over the pizza until every cheese layer shows.
Task<bool> SimulatedChild::GrateCheeseAsync(CancellationToken token) {
    SauceCheeseGrater* found = nullptr;
    for (SauceCheeseGrater* grater : Eyes::Shown<SauceCheeseGrater>())
        if (grater->IsEnabled() && GripFree(grater->Grip()) && !grater->IsFollowing()) found = grater;
    SauceStagePizza* pizza = nullptr;
    for (SauceStagePizza* shown : Eyes::Shown<SauceStagePizza>()) pizza = shown;
    if (!found || !pizza || !found->_graterPartCollider) co_return false;
    auto centre = Eyes::ScreenPoint(*pizza);
    if (!centre) co_return false;
    Ref<SauceStagePizza> watched(pizza);
    transcript_.Say("child grates cheese over the pizza");
    std::function<bool()> covered = [watched] { return watched && AllShown(watched->_cheeseStages); };
    const bool rubbed = co_await RubGraterAsync(*found, *centre, covered, token);
    if (!rubbed) co_return false;
    transcript_.Say("child sees the cheese all over the pizza and lets go of the grater");
    co_await FramesAsync(30, token);
    co_return true;
}

// Takes the grater and rubs its edge to and fro over `centre` until `covered`
// holds, then three strokes more (the last picture shows before the grating is
// quite done), and lets go. False when the grater cannot be seen.
Task<bool> SimulatedChild::RubGraterAsync(SauceCheeseGrater& grater, Vector2 centre, std::function<bool()> covered,
                                          CancellationToken token) {
    auto grip = Eyes::ScreenPoint(*grater.Grip());
    auto blade = Eyes::ScreenPoint(*grater._graterPartCollider);
    if (!grip || !blade) co_return false;
    const Vector2 reach = *blade - *grip;
    SimulatedInput::PressTouch(kFinger, *grip);
    co_await FramesAsync(1, token);
    const Vector2 left = centre - reach - Vector2(120.0f, 0.0f);
    const Vector2 right = centre - reach + Vector2(120.0f, 0.0f);
    co_await MoveFingerAsync(*grip, left, 20, token);
    int strokesLeft = -1;
    for (int stroke = 0; stroke < 60 && strokesLeft != 0; ++stroke) {
        co_await MoveFingerAsync(stroke % 2 == 0 ? left : right, stroke % 2 == 0 ? right : left, 12, token);
        if (strokesLeft < 0 && covered()) strokesLeft = 3;
        if (strokesLeft > 0) --strokesLeft;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    co_return true;
}

}  // namespace runner
