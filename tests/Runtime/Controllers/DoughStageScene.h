#pragma once
// The content's gameplay scene playing a pizza whose stages are its preparation
// stage and its dough stage (and, when asked, its final stage), driven through
// the screen. The preparation stage is skipped to reach the dough stage.
#include <string>
#include <vector>

#include "Runtime/Controllers/BasePreparationStage.h"
#include "Runtime/Controllers/PreparationStageScene.h"
#include "Runtime/Views/DoughStage/PizzaShapeView.h"
#include "engine/audio/AudioLog.h"
#include "stages/dough/DoughStageContent.h"

namespace PizzaGame::Testing {

class DoughStageScene : public PreparationStageScene {
public:
    using Kind = Configs::PizzaPreparationStages;

    explicit DoughStageScene(engine::testing::TouchDriver& fingers,
                             Configs::PizzaKind kind = Configs::PizzaKind::Classic, bool withFinalStage = false)
        : PreparationStageScene(fingers, kind, StagesOf(withFinalStage)) {}

    Controllers::BasePreparationStage& Dough() const {
        return StageAs<Controllers::BasePreparationStage>(Kind::BasePreparationStage);
    }
    Views::DoughStage::RollingPin& Pin() const { return *Dough().RollingPinView(); }
    Views::DoughStage::PizzaShapeView& ShapeView() const { return *Dough().ShapeView(); }

    // Skips the preparation stage and waits until the dough stage has begun;
    // `reports` counts the dough stage's reports from then on.
    void ReachDoughStage() {
        RunUntilSettled();
        TapSkip();
        fingers_.driver().RunUntil([this] { return Dough().IsInitialized(); }, 300, "the dough stage");
        reports = 0;
    }
    // Waits until the shape panel has come in and taps button `index` (0 circle, 1 square, 2 flower).
    void TapShapeButton(int index) {
        auto& panel = *Dough().ShapeSelectionPanel();
        fingers_.driver().RunUntil(
            [&panel] {
                return panel.IsShown() && panel._fade->alpha >= 1.0f &&
                       panel._root->transform()->localScale().x >= 1.0f;
            },
            120, "the shape panel");
        fingers_.Tap(engine::testing::TouchDriver::ToScreen(
            Content::DoughStage::PanelButtonPoints[static_cast<std::size_t>(index)]));
    }
    // Waits until the pin has come in and can be rolled (the skip button is back).
    void RunUntilPinReady() {
        fingers_.driver().RunUntil([this] { return Skip().Value->interactable; }, 300, "the rolling pin");
    }
    // Presses the pin with finger 0 and strokes it between its bounds, 20 px a
    // frame, until `done` holds; the finger stays down.
    bool RollUntil(const std::function<bool()>& done, int maxFrames = 900) {
        engine::Vector2 at = engine::testing::TouchDriver::ToScreen(Pin().transform()->position());
        fingers_.Press(0, at);
        fingers_.Step();
        const float lower = engine::testing::TouchDriver::ToScreen({0, Content::DoughStage::PinLowerBound, 0}).y;
        const float upper = engine::testing::TouchDriver::ToScreen({0, Content::DoughStage::PinUpperBound, 0}).y;
        float step = -20.0f;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            if (at.y + step < lower) step = 20.0f;
            if (at.y + step > upper) step = -20.0f;
            at.y += step;
            fingers_.Move(0, at);
            fingers_.Step();
        }
        return done();
    }
    // Clips played since the audio log was last cleared whose names begin with `prefix`.
    static int Played(const std::string& prefix) {
        int count = 0;
        for (const engine::AudioEvent& event : engine::AudioLog::Events())
            if (event.kind == engine::AudioEventKind::Play && event.clip.rfind(prefix, 0) == 0) ++count;
        return count;
    }

private:
    static std::vector<Kind> StagesOf(bool withFinalStage) {
        std::vector<Kind> stages{Kind::PreparingStage, Kind::BasePreparationStage};
        if (withFinalStage) stages.push_back(Kind::FinalStage);
        return stages;
    }
};

}  // namespace PizzaGame::Testing
