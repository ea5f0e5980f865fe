// The simulated child in the cutting stage: it drags each ingredient from its
// spot onto the board, cuts its first line with the knife, taps the following
// lines (now and then it takes the knife again), waits while the slices slide
// out, then tears each basil leaf off the branch and lays it on the plate.
// One action per call; false when there is nothing of this stage to do now.
#include <string>

#include "Eyes.h"
#include "Runtime/Views/CutStage/BasilHarvest.h"
#include "Runtime/Views/CutStage/BasilLeaf.h"
#include "Runtime/Views/CutStage/IngredientCutView.h"
#include "Runtime/Views/CutStage/Knife.h"
#include "Runtime/Views/CutStage/ViewCutStage.h"
#include "Runtime/Views/SkipButton.h"
#include "SimulatedChild.h"
#include "engine/core/Random.h"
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
    auto shown = Eyes::Shown<PizzaGame::Views::SkipButton>();
    return !shown.empty() && Eyes::CanPress(shown.front()->Value.get());
}

std::string NameOf(const IngredientCutView& ingredient) {
    return ingredient.Id().empty() ? std::string("an ingredient") : "the " + ingredient.Id();
}

}  // namespace

Task<bool> SimulatedChild::PlayCuttingStageAsync(CancellationToken token) {
    auto boards = Eyes::Shown<ViewCutStage>();
    if (boards.empty() || !StageWaits()) co_return false;
    ViewCutStage* board = boards.front();

    for (BasilHarvest* basil : Eyes::Shown<BasilHarvest>()) {
        for (BasilLeaf* leaf : Eyes::Shown<BasilLeaf>()) {
            auto* collider = leaf->GetComponent<Collider2D>();
            auto from = Eyes::ScreenPoint(*leaf);
            auto to = basil->ShadowDragZone ? ToScreen(basil->ShadowDragZone->transform()->position()) : std::nullopt;
            if (!leaf->CanBeDragged || !collider || !collider->enabled() || !from || !to) continue;
            transcript_.Say("child tears a basil leaf off and lays it on the plate");
            co_await DragAsync(*from, *to, 16, token);
            co_await FramesAsync(20, token);
            co_return true;
        }
    }

    for (IngredientCutView* ingredient : Eyes::Shown<IngredientCutView>()) {
        Transform* line = nullptr;
        const bool onBoard = ingredient->_fullObject && !ingredient->_fullObject->activeSelf();
        if (!onBoard || ingredient->IsSliced() || !ingredient->TryGetCutTransform(line)) continue;
        const bool tap = ingredient->StageIndex() > 0 && Random::Range(0, 4) != 0;
        if (tap) {
            auto at = ToScreen(line->position());
            if (!at) co_return false;
            transcript_.Say("child taps " + NameOf(*ingredient) + " to cut it again");
            co_await TapAsync(*at, token);
        } else {
            Knife* knife = board->KnifeView.get();
            auto grip = knife ? Eyes::ScreenPoint(*knife) : std::nullopt;
            if (!knife || !knife->CanBeDragged || !grip) co_return false;
            const Vector3 cut = line->position() - Vector3(0.0f, ingredient->_yOffset, 0.0f);
            auto before = ToScreen(cut - Vector3(kSweep, 0.0f, 0.0f));
            auto after = ToScreen(cut + Vector3(kSweep, 0.0f, 0.0f));
            transcript_.Say("child cuts " + NameOf(*ingredient) + " with the knife");
            SimulatedInput::PressTouch(kFinger, *grip);
            co_await FramesAsync(2, token);
            for (int s = 1; s <= 16; ++s) {
                SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(*grip, *before, static_cast<float>(s) / 16.0f));
                co_await FramesAsync(1, token);
            }
            co_await FramesAsync(8, token);
            for (int s = 1; s <= 20; ++s) {
                SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(*before, *after, static_cast<float>(s) / 20.0f));
                co_await FramesAsync(1, token);
            }
            SimulatedInput::ReleaseTouch(kFinger);
        }
        co_await FramesAsync(45, token);
        co_return true;
    }

    for (IngredientCutView* ingredient : Eyes::Shown<IngredientCutView>()) {
        if (!ingredient->CanBeDragged || ingredient->IsSliced()) continue;
        if (!ingredient->_fullObject || !ingredient->_fullObject->activeSelf()) continue;
        auto from = Eyes::ScreenPoint(*ingredient);
        auto to = ToScreen(board->CuttingBoardDragZone->transform()->position());
        if (!from || !to) continue;
        transcript_.Say("child drags " + NameOf(*ingredient) + " onto the cutting board");
        co_await DragAsync(*from, *to, 16, token);
        co_await FramesAsync(40, token);
        co_return true;
    }
    co_return false;
}

}  // namespace runner
