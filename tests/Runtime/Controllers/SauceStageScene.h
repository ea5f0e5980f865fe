#pragma once
// The gameplay world of StageScene playing one pizza whose only stage is its
// sauce stage, loaded as the game reaches a later stage; with the sauce stage's
// gestures: placing the ingredients, stirring, the spoon's trips, grating.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaShape.h"
#include "Runtime/Controllers/StageScene.h"
#include "Runtime/Controllers/StageSauce.h"
#include "Runtime/Views/SauceStage/SauceStageView.h"
#include "configs/StageCatalog.h"
#include "engine/testing/TouchDriver.h"

namespace PizzaGame::Testing {

class SauceStageScene : public StageScene {
public:
    explicit SauceStageScene(engine::testing::TouchDriver& fingers,
                             Configs::PizzaKind kind = Configs::PizzaKind::Classic)
        : StageScene(fingers, kind) {
        PlayStages({Configs::PizzaPreparationStages::SauceStage});
    }

    // Loads the gameplay scene and waits until the bowl is in and the child may play.
    void Load(Configs::PizzaShape shape = Configs::PizzaShape::Circle) {
        LoadGameplayAsLaterStage(shape);
        fingers_.driver().RunUntil([this] { return ButtonsInteractable(); }, 120, "the bowl is in");
    }

    Controllers::StageSauce& Stage() const {
        return StageAs<Controllers::StageSauce>(Configs::PizzaPreparationStages::SauceStage);
    }
    Views::SauceStage::SauceStageView& View() const { return *Stage().StageView(); }
    Views::SauceStage::SauceStageBowl& Bowl() const { return *View().BowlView(); }
    Views::SauceStage::SauceStagePizza& Pizza() const { return *View().PizzaView(); }
    Views::SauceStage::SauceStageSpoon& Spoon() const { return *View().SauceStageSpoonView(); }
    Views::SauceStage::SauceCheeseGrater& Grater() const { return *View().GraterView(); }
    Views::SauceStage::BaseStirrer& Stirrer() const { return *View().StripperView; }
    Views::SauceStage::BaseIngredient& Ingredient(int index) const {
        return *Stage().IngredientsViews().at(static_cast<std::size_t>(index));
    }
    Views::SauceStage::SauceStageShadow& OutlineOf(const std::string& id) const {
        for (const auto& outline : Stage().ShadowViews())
            if (outline->Id == id) return *outline;
        throw std::out_of_range("no outline " + id);
    }
    int Reports() const { return reports; }

    // Drags ingredient `index` onto its outline and waits until it has landed.
    void PlaceIngredient(int index) {
        Views::SauceStage::BaseIngredient& ingredient = Ingredient(index);
        fingers_.Drag(Screen(ingredient), Screen(OutlineOf(ingredient.Id)), 12);
        RunUntil([&] { return !ingredient.gameObject()->activeSelf() && ButtonsInteractable(); }, 300,
                 "the ingredient landed");
    }
    void PlaceAll() {
        for (std::size_t i = 0; i < Stage().IngredientsViews().size(); ++i) PlaceIngredient(static_cast<int>(i));
        RunUntil([this] { return Stirrer().Grip()->enabled(); }, 180, "the stirrer came up");
    }
    // Presses the stirrer and circles the finger round the bowl until `done`
    // holds; the finger stays down.
    bool StirUntil(const std::function<bool()>& done, int maxFrames = 900) {
        const engine::Vector2 centre = Screen(*Stirrer()._centerPoint);
        const engine::Vector2 start = Screen(Stirrer());
        const float radius = Stirrer()._circleRadius * 100.0f;  // px
        fingers_.Press(0, start);
        fingers_.Step();
        const engine::Vector2 from = start - centre;
        float angle = from.magnitude() > 1.0f ? std::atan2(from.y, from.x) : 1.5707963f;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            angle -= 0.19634954f;  // a turn in 32 frames
            fingers_.Move(0, centre + engine::Vector2(std::cos(angle), std::sin(angle)) * radius);
            fingers_.Step();
        }
        return done();
    }
    // Stirs the sauce full and lets go; waits until the spoon can be taken.
    void StirFullAndRelease() {
        StirUntil([this] { return Stirrer().MixValue() >= 1.0f; });
        fingers_.Release(0);
        RunUntilSpoonPhase();
    }
    bool RunUntilSpoonPhase() {
        return RunUntil([this] { return Spoon().Bowl() && Spoon().Grip()->enabled() && ButtonsInteractable(); }, 600,
                        "the spoon phase");
    }
    // The finger's screen point that puts the spoon's sauce end over `world`
    // (the finger holds the grip).
    engine::Vector2 SpoonFingerOver(const engine::Vector3& world) const {
        return Screen(world) - (Screen(*Spoon()._filledCollider) - Screen(*Spoon().Grip()));
    }
    void PressSpoon() {
        fingers_.Press(0, Screen(*Spoon().Grip()));
        fingers_.Step();
    }
    // With the spoon held: moves the finger so that the spoon's end rests over `world`.
    void CarrySpoonTo(const engine::Vector3& world) {
        fingers_.MoveInSteps(0, SpoonFingerOver(world), 20);
        fingers_.Step(15);
    }
    engine::Vector3 BowlCentre() const { return Bowl().BowCollider()->transform()->position(); }
    engine::Vector3 PizzaCentre() const { return Pizza().transform()->position(); }
    // One drag of the spoon: `pours` trips from the bowl to the pizza, then release.
    void SpoonTrips(int pours) {
        PressSpoon();
        for (int i = 0; i < pours; ++i) {
            CarrySpoonTo(BowlCentre());
            CarrySpoonTo(PizzaCentre());
        }
        fingers_.Release(0);
        fingers_.Step();
    }
    bool RunUntilCheesePhase() {
        return RunUntil(
            [this] { return Grater().IsEnabled() && Grater().Grip()->enabled() && Skip().Value->interactable; }, 600,
            "the cheese phase");
    }
    // Presses the grater and rubs it over `world` (its grating edge there) until `done`.
    bool GrateUntil(const std::function<bool()>& done, const engine::Vector3& over, int maxFrames = 900) {
        const engine::Vector2 reach = Screen(*Grater()._graterPartCollider) - Screen(*Grater().Grip());
        fingers_.Press(0, Screen(*Grater().Grip()));
        fingers_.Step();
        const engine::Vector2 middle = Screen(over) - reach;
        fingers_.MoveInSteps(0, middle, 15);
        float offset = 0.0f;
        float step = 20.0f;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            if (offset + step > 120.0f || offset + step < -120.0f) step = -step;
            offset += step;
            fingers_.Move(0, middle + engine::Vector2(offset, 0.0f));
            fingers_.Step();
        }
        return done();
    }
};

}  // namespace PizzaGame::Testing
