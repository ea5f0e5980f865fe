#pragma once
// The gameplay world of StageScene playing one pizza whose only stage is its
// preparation stage (or the stages a test asks for), loaded as the menu loads a
// pizza's first stage, with the preparation stage's gestures: pouring the
// ingredients, stirring, the ice cream's flavour choice.
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Controllers/PreparationStage.h"
#include "Runtime/Controllers/PreparationStageWithSelection.h"
#include "Runtime/Controllers/StageScene.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "engine/testing/TouchDriver.h"
#include "stages/dough/DoughStageContent.h"

namespace PizzaGame::Testing {

class PreparationStageScene : public StageScene {
public:
    // `stages`: the content's stages of the pizza the scene plays, in order.
    explicit PreparationStageScene(
        engine::testing::TouchDriver& fingers, Configs::PizzaKind kind = Configs::PizzaKind::Classic,
        const std::vector<Configs::PizzaPreparationStages>& stages = {Configs::PizzaPreparationStages::PreparingStage})
        : StageScene(fingers, kind) {
        PlayStages(stages);
        LoadGameplay();
    }

    Controllers::PreparationStage& Stage() const {
        return StageAs<Controllers::PreparationStage>(Configs::PizzaPreparationStages::PreparingStage);
    }

    Views::PreparingStage::PreparingStageIngredient& Ingredient(int index) const {
        return *Stage().IngredientViews().at(static_cast<std::size_t>(index));
    }
    Views::PreparingStage::PreparingStageShadow& OutlineOf(const std::string& id) const {
        for (const auto& outline : Stage().ShadowViews())
            if (outline->Id == id) return *outline;
        throw std::out_of_range("no outline " + id);
    }
    Views::PreparingStage::PreparingStageStirrer& Stirrer() const {
        return *Stage().StageView()->PreparingStageStirrerView;
    }
    Views::PreparingStage::PreparingStageBowl& Bowl() const { return *Stage().StageView()->BowlView; }
    engine::Vector3 HomeOf(int index) const {
        engine::Vector2 home = Ingredient(index).GetInitPosition();
        return {home.x, home.y, 0.0f};
    }

    // Runs frames until the stage waits for the child again (nothing moving or
    // pouring: the buttons are back); fails the test after `maxFrames`.
    bool RunUntilSettled(int maxFrames = 300) {
        return fingers_.driver().RunUntil([this] { return ButtonsInteractable(); }, maxFrames, "the stage settled");
    }
    // Drags ingredient `index` by finger 0 from where it lies onto its outline and
    // waits until it has been poured.
    void PourIngredient(int index) {
        engine::Vector3 from = Ingredient(index).transform()->position();
        engine::Vector3 to = OutlineOf(Ingredient(index).Id).transform()->position();
        fingers_.DragWorld(from, to, 12);
        RunUntilSettled();
    }
    void PourAll() {
        for (std::size_t i = 0; i < Stage().IngredientViews().size(); ++i) PourIngredient(static_cast<int>(i));
    }
    // Presses the stirrer with `finger` and moves it sideways 20 px a frame, to and
    // fro, until `done` holds (checked every frame) or `maxFrames` have run. The
    // finger stays down.
    bool StirUntil(const std::function<bool()>& done, int finger = 0, int maxFrames = 600) {
        engine::Vector2 start = engine::testing::TouchDriver::ToScreen(Stirrer().transform()->position());
        fingers_.Press(finger, start);
        fingers_.Step();
        float offset = 0.0f;
        float step = 20.0f;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            if (offset + step > 160.0f || offset + step < -160.0f) step = -step;
            offset += step;
            fingers_.Move(finger, {start.x + offset, start.y});
            fingers_.Step();
        }
        return done();
    }

    // The flavour panel of the ice cream, once it has come in; null for the other pizzas.
    Views::DoughStage::PizzaSelectionPanel* FlavourPanel() const {
        auto* stage = dynamic_cast<Controllers::PreparationStageWithSelection*>(&Stage());
        return stage ? stage->IngredientSelectionPanel().get() : nullptr;
    }
    // Where the stage asks for a flavour first, taps the button of `choice`
    // (0 circle: vanilla, 1 square: strawberry, 2 flower: chocolate) once the
    // panel has come in, and waits until the ingredients can be dragged.
    void ChooseFlavourWhenAsked(int choice = 0) {
        Views::DoughStage::PizzaSelectionPanel* panel = FlavourPanel();
        if (!panel) return;
        fingers_.driver().RunUntil([panel] { return panel->IsShown() && panel->_fade->alpha >= 1.0f; }, 120,
                                   "the flavour panel");
        fingers_.Step(40);  // the scale-in
        fingers_.Tap(engine::testing::TouchDriver::ToScreen(
            Content::DoughStage::PanelButtonPoints[static_cast<std::size_t>(choice)]));
        RunUntilSettled();
    }

};

}  // namespace PizzaGame::Testing
