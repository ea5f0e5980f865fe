#pragma once
// The content's gameplay scene playing a pizza whose stages are its preparation
// stage and its cutting stage (and, when asked, its final stage), driven through
// the screen. The preparation stage is skipped to reach the cutting stage (it
// makes the backdrop the cutting stage shows from above).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Controllers/CuttingStage.h"
#include "Runtime/Controllers/PreparationStageScene.h"
#include "stages/cutting/CuttingStageContent.h"

namespace PizzaGame::Testing {

class CuttingStageScene : public PreparationStageScene {
public:
    using Kind = Configs::PizzaPreparationStages;
    using Ingredient = Views::CutStage::IngredientCutView;

    explicit CuttingStageScene(engine::testing::TouchDriver& fingers,
                               Configs::PizzaKind kind = Configs::PizzaKind::Classic,
                               std::vector<Kind> stages = {Kind::PreparingStage, Kind::CutStage})
        : PreparationStageScene(fingers, kind, stages), fingers_(fingers) {}

    Controllers::CuttingStage& Cut() const { return StageAs<Controllers::CuttingStage>(Kind::CutStage); }
    Ingredient& IngredientAt(int index) const { return *Cut().CutIngredientViews().at(static_cast<std::size_t>(index)); }
    Views::CutStage::Knife& Knife() const { return *Cut().KnifeView(); }
    Views::CutStage::ViewCutStage& Board() const { return *Cut().StageView(); }
    engine::Vector3 DropZone() const { return Board().CuttingBoardDragZone->transform()->position(); }

    // Skips the preparation stage and waits until the board has come in;
    // `reports` counts the cutting stage's reports from then on.
    void ReachCuttingStage() {
        RunUntilSettled();
        TapSkip();
        fingers_.driver().RunUntil([this] { return Cut().IsInitialized(); }, 300, "the cutting stage");
        RunUntilSettled();
        reports = 0;
    }
    // Drags ingredient `index` onto the drop zone and waits until it lies there, ready to cut.
    void DropOnBoard(int index) {
        Ingredient& ingredient = IngredientAt(index);
        fingers_.DragWorld(ingredient.transform()->position(), DropZone(), 12);
        RunUntilSettled();
    }
    // Takes the knife, brings its blade left of the current line and sweeps it
    // across; `release` lifts the finger at the end of the sweep (in the cut).
    void CutWithKnife(Ingredient& ingredient, bool release = true) {
        engine::Transform* line = nullptr;
        ASSERT_TRUE(ingredient.TryGetCutTransform(line));
        const engine::Vector3 cut = line->position() - engine::Vector3(0.0f, ingredient._yOffset, 0.0f);
        fingers_.PressWorld(0, Knife().transform()->position());
        fingers_.Step(2);
        fingers_.MoveInSteps(0, engine::testing::TouchDriver::ToScreen(cut - engine::Vector3(1.0f, 0, 0)), 12);
        fingers_.Step(8);
        fingers_.MoveInSteps(0, engine::testing::TouchDriver::ToScreen(cut + engine::Vector3(1.0f, 0, 0)), 16);
        if (release) fingers_.Release(0);
        fingers_.Step();
    }
    void TapLine(Ingredient& ingredient) {
        engine::Transform* line = nullptr;
        ASSERT_TRUE(ingredient.TryGetCutTransform(line));
        fingers_.TapWorld(line->position(), 3);
    }
    // Cuts every line of the ingredient lying on the board: the knife wherever a
    // series begins, taps otherwise; waits until it has slid out.
    void CutThrough(Ingredient& ingredient) {
        engine::Ref<Ingredient> watched(&ingredient);
        engine::Transform* line = nullptr;
        for (int guard = 0; guard < 12 && ingredient.TryGetCutTransform(line); ++guard) {
            if (ingredient.StageIndex() == 0)
                CutWithKnife(ingredient);
            else
                TapLine(ingredient);
            RunUntilCutEnded(ingredient);
        }
        fingers_.driver().RunUntil([watched] { return !watched || !watched->gameObject()->activeSelf(); }, 300,
                                   "the slices slid out");
    }
    // Runs until the running cut has ended (taps are heard again) or the ingredient is fully cut.
    void RunUntilCutEnded(Ingredient& ingredient) {
        fingers_.driver().RunUntil(
            [this, &ingredient] {
                return ingredient.IsSliced() || (ButtonsInteractable() && Cut().CanHandleIngredientClicked());
            },
            300, "the cut");
    }
private:
    engine::testing::TouchDriver& fingers_;
};

}  // namespace PizzaGame::Testing
