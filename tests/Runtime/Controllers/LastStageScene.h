#pragma once
// The gameplay world of StageScene playing one pizza whose only stage is its
// final stage, on a phone (the panels scroll with the summed movement of the
// fingers), loaded as the game reaches a later stage; with the final stage's
// views and gestures: the topping panels, the pizza, the end panel.
#include <vector>

#include "Runtime/Controllers/LastStage.h"
#include "Runtime/Controllers/StageScene.h"
#include "engine/device/SystemInfo.h"
#include "engine/testing/TouchDriver.h"
#include "gameplay/GameplayContent.h"
#include "stages/final/FinalStageContent.h"

namespace PizzaGame::Testing {

class LastStageScene : public StageScene {
public:
    explicit LastStageScene(engine::testing::TouchDriver& fingers,
                            Configs::PizzaKind kind = Configs::PizzaKind::Classic)
        : StageScene(fingers, kind) {
        engine::SystemInfo::SetDeviceType(engine::DeviceType::Handheld);
        Content::FinalStage::RegisterFinalStageContent(Content::Gameplay::VisualConfig());
        PlayStages({Configs::PizzaPreparationStages::FinalStage});
    }

    void LoadGameplay(Configs::PizzaShape shape = Configs::PizzaShape::Circle) { LoadGameplayAsLaterStage(shape); }

    Controllers::LastStage& Stage() const {
        return StageAs<Controllers::LastStage>(Configs::PizzaPreparationStages::FinalStage);
    }
    Views::FinalStage::ViewFinalStage& View() const { return *Stage().FinalStageView(); }
    Views::FinalStage::CanvasForBakeButton& Buttons() const { return *Stage().BakeButtonCanvas(); }
    Views::FinalStage::PizzaTap& Pizza() const { return *View().PizzaView(); }

    // The toppings of the current panel are live (the panel has come in).
    bool Decorating() const {
        const auto& items = Stage().IsSecondPanelState() ? Stage().SecondIngredientsViews() : Stage().IngredientsViews();
        return !items.empty() && items.front()->CanDrag();
    }
    bool RunUntilDecorating(int maxFrames = 300) {
        return fingers_.driver().RunUntil([this] { return Decorating(); }, maxFrames, "the toppings are live");
    }
    bool RunUntilServed(int maxFrames = 1800) {
        return fingers_.driver().RunUntil([this] { return reports > 0; }, maxFrames, "the pizza is served");
    }
    bool RunUntilEndPanel(int maxFrames = 600) {
        return fingers_.driver().RunUntil([this] { return Buttons().EndGamePanelShown(); }, maxFrames,
                                          "the end panel shows");
    }

    // The screen point of topping button `index` of the current panel.
    engine::Vector2 ToppingScreen(int index) const {
        const auto& items = Stage().IsSecondPanelState() ? Stage().SecondIngredientsViews() : Stage().IngredientsViews();
        return engine::testing::TouchDriver::ToScreen(
            items.at(static_cast<std::size_t>(index))->_referenceImage->transform()->position());
    }
    // Pulls topping `index` out sideways and drops it at `to` (screen).
    void DragTopping(int index, const engine::Vector2& to, int finger = 0) {
        fingers_.Drag(ToppingScreen(index), to, 12, finger);
    }
    engine::Vector2 PizzaScreen() const {
        return engine::testing::TouchDriver::ToScreen(Pizza().transform()->position());
    }
};

}  // namespace PizzaGame::Testing
