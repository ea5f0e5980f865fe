#pragma once
// The content's gameplay scene playing one pizza whose only stage is a face
// stage, on the world of LastStageScene (the menu stand-in with its buttons, the
// backdrop, the home button left non-interactable as the stage before leaves
// it). Driven through the screen, as a child would.
#include <functional>
#include <stdexcept>
#include <string>

#include "Runtime/Configs/PizzaShape.h"
#include "Runtime/Controllers/LastStageScene.h"
#include "Runtime/Controllers/StageMuzzle.h"
#include "configs/StageCatalog.h"
#include "engine/testing/TouchDriver.h"

namespace PizzaGame::Testing {

class FaceStageScene {
public:
    static constexpr float SkipButtonX = 1920.0f - 40.0f - 80.0f;
    static constexpr float SkipButtonY = 40.0f + 80.0f;

    // `stage`: the stage to play (null: the content's face stage of `kind`).
    explicit FaceStageScene(engine::testing::TouchDriver& fingers,
                            Configs::PizzaKind kind = Configs::PizzaKind::Halloween,
                            Controllers::StageMuzzle* stage = nullptr)
        : world(fingers, kind), fingers_(fingers) {
        stage_ = stage ? stage
                       : &dynamic_cast<Controllers::StageMuzzle&>(
                             *Content::StageCatalog::Find(Configs::PizzaPreparationStages::MuzzleStage, kind));
        world.Config().Stages = {engine::Ref<Controllers::BaseStage>(stage_)};
    }

    // Loads the gameplay scene and waits until the tray is in and the child may play.
    void Load(Configs::PizzaShape shape = Configs::PizzaShape::Circle) {
        world.LoadGameplay(shape);
        RunUntil([this] { return ButtonsInteractable(); }, 120, "the tray is in");
    }

    Controllers::StageMuzzle& Stage() const { return *stage_; }
    Views::MuzzleStage::MuzzleStageView& View() const { return *Stage().StageView(); }
    Views::MuzzleStage::IngredientsViewMuzzleStage& Tray() const { return *View().IngredientsView(); }
    Views::MuzzleStage::PizzaViewMuzzleStage& Pizza() const { return *View().PizzaView(); }
    Views::MuzzleStage::MuzzleViewBase& Part(int index) const {
        return *Stage().IngredientsViews().at(static_cast<std::size_t>(index));
    }
    Views::MuzzleStage::ShadowViewMuzzleStage& ShadowOf(const std::string& id) const {
        for (const auto& shadow : Stage().ShadowViews())
            if (shadow->Id == id) return *shadow;
        throw std::out_of_range("no shadow " + id);
    }
    bool ButtonsInteractable() const {
        return world.Home().Button->interactable && world.Skip().Value->interactable;
    }
    int Reports() const { return world.reports; }

    static engine::Vector2 Screen(const engine::Vector3& point) { return engine::testing::TouchDriver::ToScreen(point); }
    static engine::Vector2 Screen(const engine::Component& component) {
        return Screen(component.transform()->position());
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames, const char* what) {
        return fingers_.driver().RunUntil(done, maxFrames, what);
    }
    // Drags part `index` to `to` (world) and waits until the stage is idle again.
    void DropPartAt(int index, const engine::Vector3& to) {
        fingers_.Drag(Screen(Part(index)), Screen(to), 12);
        RunUntil([this] { return ButtonsInteractable() || Reports() > 0; }, 300, "the part landed or went home");
    }
    void PlacePart(int index) {
        Views::MuzzleStage::MuzzleViewBase& part = Part(index);
        DropPartAt(index, ShadowOf(part.Id).transform()->position());
    }
    bool RunUntilExited() {
        return RunUntil([this] { return !View().gameObject()->activeSelf(); }, 300, "the exit");
    }
    void TapSkip(int finger = 1) { fingers_.Tap({SkipButtonX, SkipButtonY}, 1, finger); }

    LastStageScene world;

private:
    engine::testing::TouchDriver& fingers_;
    Controllers::StageMuzzle* stage_ = nullptr;
};

}  // namespace PizzaGame::Testing
