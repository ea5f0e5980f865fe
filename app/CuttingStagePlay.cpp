// The simulated child in the cutting stage: it drags each ingredient from its
// spot onto the board, cuts its first line with the knife, taps the following
// lines (now and then it takes the knife again, and always when a tap cut
// nothing), waits while the slices slide
// out, then tears each basil leaf off the branch and lays it on the plate.
// What it cannot take (the stage is not ready for it) it leaves for a while.
// The lines are not drawn: where the next cut goes it learns from the
// ingredient (as the hint hand would show it).
#include <string>
#include <string_view>

#include "Eyes.h"
#include "Runtime/Views/CutStage/BasilHarvest.h"
#include "Runtime/Views/CutStage/BasilLeaf.h"
#include "Runtime/Views/CutStage/IngredientCutView.h"
#include "Runtime/Views/CutStage/Knife.h"
#include "Runtime/Views/CutStage/ViewCutStage.h"
#include "Runtime/Views/SkipButton.h"
#include "SimulatedChild.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"

namespace runner {

using namespace engine;
using PizzaGame::Views::CutStage::BasilHarvest;
using PizzaGame::Views::CutStage::BasilLeaf;
using PizzaGame::Views::CutStage::IngredientCutView;
using PizzaGame::Views::CutStage::Knife;
using PizzaGame::Views::CutStage::ViewCutStage;

namespace {

constexpr int kFinger = 0;
constexpr float kSweep = 1.0f;  // world units the knife is swept to each side of a line

std::optional<Vector2> ToScreen(const Vector3& world) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 at = camera->WorldToScreenPoint(world);
    return Vector2(at.x, at.y);
}

// The stage waits for the child: the skip button can be pressed.
bool StageWaits() {
    const auto* skip = Eyes::FirstShown<PizzaGame::Views::SkipButton>();
    return skip && Eyes::CanPress(skip->Value.get());
}

bool Inside(const std::optional<Rect>& outer, const std::optional<Vector2>& point) {
    return point && Eyes::Inside(outer, *point);
}

std::optional<Rect> Board(const ViewCutStage& board) { return Eyes::DrawnBounds(board, "CuttingBoard"); }

// "the Tomato", from the picture it shows ("Whole_Tomato", "OnBoard_Tomato",
// "CutLeft_Tomato_A1").
std::string NameOf(const IngredientCutView& ingredient) {
    const std::string_view picture = Eyes::Picture(ingredient);
    const std::size_t from = picture.find('_');
    if (from == std::string_view::npos) return "an ingredient";
    return "the " + std::string(picture.substr(from + 1, picture.find('_', from + 1) - from - 1));
}

}  // namespace

SimulatedChild::NextMove SimulatedChild::SeeCuttingStage() {
    const ViewCutStage* board = Eyes::FirstShown<ViewCutStage>();
    if (!board || !StageWaits()) return {};

    for (BasilHarvest* basil : Eyes::Shown<BasilHarvest>()) {
        if (!Eyes::DrawnBounds(*basil, "BasilPlate")) continue;
        for (BasilLeaf* leaf : Eyes::Shown<BasilLeaf>())
            if (Eyes::Drawn(*leaf) && !SetAside(leaf)) return {Move::TearBasil, Ref<Component>(leaf)};
    }
    const auto onBoard = Board(*board);
    for (IngredientCutView* ingredient : Eyes::Shown<IngredientCutView>()) {
        Transform* line = nullptr;
        if (Inside(onBoard, Eyes::DrawnCentre(*ingredient)) && !SetAside(ingredient) &&
            ingredient->TryGetCutTransform(line))
            return {Move::Cut, Ref<Component>(ingredient)};
    }
    // The next one goes on the board once the board is clear (the slices gone).
    for (IngredientCutView* ingredient : Eyes::Shown<IngredientCutView>())
        if (Inside(onBoard, Eyes::DrawnCentre(*ingredient))) return {};
    for (IngredientCutView* ingredient : Eyes::Shown<IngredientCutView>()) {
        auto at = Eyes::DrawnCentre(*ingredient);
        if (at && Eyes::OnScreen(*at) && !SetAside(ingredient)) return {Move::ToBoard, Ref<Component>(ingredient)};
    }
    return {};
}

Task<bool> SimulatedChild::TearBasilAsync(Ref<Component> leaf, CancellationToken token) {
    const BasilHarvest* basil = Eyes::FirstShown<BasilHarvest>();
    auto from = leaf ? Eyes::DrawnCentre(*leaf) : std::nullopt;
    auto to = basil ? Eyes::Centre(Eyes::DrawnBounds(*basil, "BasilPlate")) : std::nullopt;
    if (!from || !to) co_return false;
    const Vector2 nudge = (*to - *from).normalized() * 30.0f;
    const bool taken = co_await TakeAsync(leaf, *from, nudge, token);
    if (!taken) co_return false;
    transcript_.Say("child tears a basil leaf off and lays it on the plate");
    co_await MoveFingerAsync(*from + nudge, *to, 16, token);
    co_await FramesAsync(10, token);
    SimulatedInput::ReleaseTouch(kFinger);
    co_await FramesAsync(22, token);
    co_return true;
}

// The first line with the knife, the later ones mostly with a tap.
Task<bool> SimulatedChild::CutAsync(Ref<Component> seen, CancellationToken token) {
    auto* ingredient = dynamic_cast<IngredientCutView*>(seen.get());
    ViewCutStage* board = Eyes::FirstShown<ViewCutStage>();
    Transform* line = nullptr;
    if (!ingredient || !board || !ingredient->TryGetCutTransform(line)) co_return false;
    // Once it has cut an ingredient it mostly taps the next lines.
    const bool tap = cutBefore_ == seen && Random::Range(0, 4) != 0;
    cutBefore_ = seen;
    if (tap) {
        auto at = ToScreen(line->position());
        if (!at) co_return false;
        transcript_.Say("child taps " + NameOf(*ingredient) + " to cut it again");
        const int tapped = Time::frameCount;
        co_await TapAsync(*at, token);
        co_await FramesAsync(45, token);
        // No cut heard: the next line wants the knife.
        if (!Eyes::HeardSince(tapped, "Cut_")) cutBefore_ = nullptr;
        co_return true;
    }
    Ref<Component> knife(board->KnifeView.get());
    auto grip = knife ? Eyes::DrawnCentre(*knife) : std::nullopt;
    const Vector3 cut = line->position() - Vector3(0.0f, ingredient->_yOffset, 0.0f);
    auto before = ToScreen(cut - Vector3(kSweep, 0.0f, 0.0f));
    auto after = ToScreen(cut + Vector3(kSweep, 0.0f, 0.0f));
    if (!grip || !before || !after) co_return false;
    const Vector2 nudge = (*before - *grip).normalized() * 30.0f;
    const bool taken = co_await TakeAsync(knife, *grip, nudge, token);
    if (!taken) co_return false;
    const std::string name = NameOf(*ingredient);
    transcript_.Say("child cuts " + name + " with the knife");
    co_await MoveFingerAsync(*grip + nudge, *before, 16, token);
    co_await FramesAsync(8, token);
    co_await MoveFingerAsync(*before, *after, 20, token);
    SimulatedInput::ReleaseTouch(kFinger);
    co_await FramesAsync(45, token);
    co_return true;
}

Task<bool> SimulatedChild::DragToBoardAsync(Ref<Component> seen, CancellationToken token) {
    auto* ingredient = dynamic_cast<IngredientCutView*>(seen.get());
    const ViewCutStage* board = Eyes::FirstShown<ViewCutStage>();
    auto from = ingredient ? Eyes::DrawnCentre(*ingredient) : std::nullopt;
    auto to = board ? Eyes::Centre(Board(*board)) : std::nullopt;
    if (!from || !to) co_return false;
    const Vector2 nudge = (*to - *from).normalized() * 30.0f;
    const bool taken = co_await TakeAsync(seen, *from, nudge, token);
    if (!taken) co_return false;
    transcript_.Say("child drags " + NameOf(*ingredient) + " onto the cutting board");
    co_await MoveFingerAsync(*from + nudge, *to, 16, token);
    co_await FramesAsync(10, token);
    SimulatedInput::ReleaseTouch(kFinger);
    co_await FramesAsync(42, token);
    co_return true;
}

}  // namespace runner
