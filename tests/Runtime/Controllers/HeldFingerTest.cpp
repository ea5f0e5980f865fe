// A child keeps a finger on the screen: on a tool while the stage moves on, on a
// tool together with a second finger, through a skip or a stage's end. Each case
// plays one stage scene through the screen; once every finger has lifted, the
// hints count no dragged object, an idle child is shown a hint again, and the
// stage has not been locked or reported twice.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/Controllers/CuttingStageScene.h"
#include "Runtime/Controllers/DoughStageScene.h"
#include "Runtime/Controllers/SauceStageScene.h"
#include "Runtime/Controllers/WaffleStageBasePreparation.h"
#include "engine/audio/AudioLog.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "stages/icecream/WaffleStageContent.h"
#include "stages/sauce/SauceStageContent.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using Configs::PizzaPreparationStages;
using engine::Vector2;
using engine::Vector3;
using engine::testing::TouchDriver;
using Testing::CuttingStageScene;
using Testing::DoughStageScene;
using Testing::SauceStageScene;
using Testing::StageScene;

// Plays a case on the fingers and returns its scene, every finger lifted.
using Play = std::function<std::unique_ptr<StageScene>(TouchDriver& fingers)>;

struct HeldFingerCase {
    const char* name;
    Play play;
};

// Cuts the ingredient through with the knife held on finger 0 all along: the
// knife sweeps wherever a series of cuts begins, finger 1 taps the other lines.
void CutThroughHoldingTheKnife(TouchDriver& fingers, CuttingStageScene& scene,
                               CuttingStageScene::Ingredient& ingredient) {
    auto cutEnded = [&] { return ingredient.IsSliced() || scene.Cut().CanHandleIngredientClicked(); };
    fingers.PressWorld(0, scene.Knife().transform()->position());
    fingers.Step(2);
    engine::Transform* line = nullptr;
    for (int guard = 0; guard < 12 && !ingredient.IsSliced() && ingredient.TryGetCutTransform(line); ++guard) {
        if (ingredient.StageIndex() == 0) {
            const Vector3 cut = line->position() - Vector3(0.0f, ingredient._yOffset, 0.0f);
            fingers.MoveInSteps(0, TouchDriver::ToScreen(cut - Vector3(1.0f, 0, 0)), 12);
            fingers.Step(8);
            fingers.MoveInSteps(0, TouchDriver::ToScreen(cut + Vector3(1.0f, 0, 0)), 16);
        } else {
            fingers.TapWorld(line->position(), 3, 1);
        }
        scene.RunUntil(cutEnded, 300, "the cut");
    }
    scene.RunUntil([&] { return ingredient.IsSliced(); }, 300, "cut through");
}

// Lays the remaining leaves on the plate; the basil phase then ends the stage.
void LayEveryLeafOnThePlate(TouchDriver& fingers, CuttingStageScene& scene) {
    auto& basil = *scene.Cut().BasilBranch();
    for (const auto& leaf : scene.Cut().BasilLeavesViews()) {
        if (!leaf->gameObject()->activeSelf()) continue;
        fingers.DragWorld(leaf->transform()->position(), basil.ShadowDragZone->transform()->position(), 12);
        fingers.Step(2);
    }
}

std::unique_ptr<StageScene> KnifeTakenWhileItHides(TouchDriver& fingers) {
    auto scene = std::make_unique<CuttingStageScene>(fingers);
    scene->ReachCuttingStage();
    for (int i = 0; i < 3; ++i) {
        scene->DropOnBoard(i);
        scene->CutThrough(scene->IngredientAt(i));
    }
    scene->RunUntil([&] { return scene->Cut().CutStageIngredientsCount() == 0; }, 300, "the last slices gone");
    auto& knife = scene->Knife();
    fingers.PressWorld(0, knife.transform()->position());
    fingers.Step();
    fingers.MoveInSteps(0, TouchDriver::ToScreen(knife.transform()->position() + Vector3(0.5f, 0.5f, 0)), 4);
    scene->RunUntil([&] { return !knife.gameObject()->activeInHierarchy(); }, 300, "the knife hidden");
    fingers.Release(0);
    fingers.Step();
    LayEveryLeafOnThePlate(fingers, *scene);
    EXPECT_EQ(scene->reports, 1) << "the leaves could be laid and the stage ended";
    return scene;
}

std::unique_ptr<StageScene> KnifeHeldPastTheLastCut(TouchDriver& fingers) {
    auto scene = std::make_unique<CuttingStageScene>(fingers);
    scene->ReachCuttingStage();
    for (int i = 0; i < 2; ++i) {
        scene->DropOnBoard(i);
        scene->CutThrough(scene->IngredientAt(i));
    }
    scene->DropOnBoard(2);
    CutThroughHoldingTheKnife(fingers, *scene, scene->IngredientAt(2));
    auto& knife = scene->Knife();
    scene->RunUntil([&] { return !knife.gameObject()->activeInHierarchy(); }, 600, "the knife hidden");
    EXPECT_EQ(scene->HintState().DraggingObjectCount(), 0) << "the hidden knife's drag ended with it";
    fingers.Release(0);
    fingers.Step();
    EXPECT_TRUE(scene->RunUntil([&] { return scene->ButtonsInteractable(); }, 60, "home and skip for the leaves"));
    LayEveryLeafOnThePlate(fingers, *scene);
    EXPECT_EQ(scene->reports, 1);
    return scene;
}

// After a cut, where the knife stays where it is let go, finger 1 presses the
// knife that finger 0 drags and begins to drag it in the frame finger 0 lifts:
// the knife is taken once, follows the finger left on it and is let go with
// that finger's lift.
std::unique_ptr<StageScene> SecondFingerOnTheKnife(TouchDriver& fingers) {
    auto scene = std::make_unique<CuttingStageScene>(fingers, PizzaKind::Sea);
    scene->ReachCuttingStage();
    scene->DropOnBoard(0);
    scene->CutWithKnife(scene->IngredientAt(0));
    scene->RunUntilCutEnded(scene->IngredientAt(0));
    auto& knife = scene->Knife();
    const Vector3 held = knife.transform()->position() + Vector3(0.0f, 0.5f, 0.0f);
    engine::AudioLog::Clear();
    fingers.PressWorld(0, knife.transform()->position());
    fingers.Step();
    fingers.MoveInSteps(0, TouchDriver::ToScreen(held), 4);
    fingers.Step(20);
    fingers.PressWorld(1, held + Vector3(0.2f, 0.0f, 0.0f));
    fingers.Step(2);
    fingers.Release(0);
    fingers.MoveWorld(1, held + Vector3(0.2f, 1.0f, 0.0f));
    fingers.Step();
    const Vector3 away = held + Vector3(0.2f, 2.0f, 0.0f);
    fingers.MoveInSteps(1, TouchDriver::ToScreen(away), 6);
    fingers.Step(30);
    EXPECT_NEAR(knife.transform()->position().y, away.y, 0.1f) << "the knife follows the finger left on it";
    fingers.Release(1);
    fingers.Step();
    EXPECT_EQ(DoughStageScene::Played("CutAnyAction"), 1) << "the knife was taken once";
    EXPECT_TRUE(scene->RunUntil([&] { return scene->ButtonsInteractable(); }, 60, "home and skip once it is let go"));
    return scene;
}

std::unique_ptr<StageScene> SkipWhileThePinRolls(TouchDriver& fingers) {
    auto scene = std::make_unique<DoughStageScene>(fingers);
    scene->ReachDoughStage();
    scene->TapShapeButton(0);
    scene->RunUntilPinReady();
    engine::Ref<Views::DoughStage::PreparationStageBaseView> view = scene->Dough().StageView();
    int frames = 0;
    scene->RollUntil([&] {
        if (++frames == 20) scene->TapSkip(1);
        return !view || !view->gameObject()->activeInHierarchy();
    });
    fingers.Release(0);
    fingers.Step();
    EXPECT_EQ(scene->reports, 1);
    return scene;
}

// Finger 1 presses the pin that finger 0 rolls and stays on it without dragging;
// finger 0 lifts, and finger 2 skips: the pin goes with the dough stage while
// only the pressed finger carries its drag on.
std::unique_ptr<StageScene> PinLeftToAPressedFingerThroughTheSkip(TouchDriver& fingers) {
    auto scene = std::make_unique<DoughStageScene>(fingers);
    scene->ReachDoughStage();
    scene->TapShapeButton(0);
    scene->RunUntilPinReady();
    int frames = 0;
    scene->RollUntil([&] { return ++frames > 20; });
    fingers.Press(1, TouchDriver::ToScreen(scene->Pin().transform()->position()));
    fingers.Step();
    fingers.Release(0);
    fingers.Step();
    EXPECT_EQ(scene->HintState().DraggingObjectCount(), 1) << "the pressed finger carries the drag on";
    engine::Ref<Views::DoughStage::PreparationStageBaseView> view = scene->Dough().StageView();
    scene->TapSkip(2);
    scene->RunUntil([&] { return !view || !view->gameObject()->activeInHierarchy(); }, 300, "the dough stage gone");
    fingers.Release(1);
    fingers.Step();
    EXPECT_EQ(scene->reports, 1);
    return scene;
}

// The waffle dough, reached with the spoon ready to be taken.
std::unique_ptr<DoughStageScene> WaffleSpoonReady(TouchDriver& fingers) {
    auto scene = std::make_unique<DoughStageScene>(fingers, PizzaKind::Arctic);
    scene->ChooseFlavourWhenAsked(0);
    scene->TapSkip();
    auto& waffle = scene->StageAs<WaffleStageBasePreparation>(PizzaPreparationStages::BasePreparationStage);
    scene->RunUntil([&] { return waffle.IsInitialized() && waffle.WaffleStageView()->WaffleIronSpoonView->Grip()->enabled(); },
                    300, "the spoon");
    fingers.driver().RunFor(0.2f);
    scene->reports = 0;
    return scene;
}

Views::DoughStage::WaffleIronSpoon& SpoonOf(DoughStageScene& scene) {
    return *scene.StageAs<WaffleStageBasePreparation>(PizzaPreparationStages::BasePreparationStage)
                .WaffleStageView()
                ->WaffleIronSpoonView;
}

std::unique_ptr<StageScene> TwoFingersOnTheWaffleSpoon(TouchDriver& fingers) {
    auto scene = WaffleSpoonReady(fingers);
    auto& spoon = SpoonOf(*scene);
    const Vector2 grip = TouchDriver::ToScreen(spoon.Grip()->transform()->position());
    fingers.Press(0, grip);
    fingers.Press(1, grip + Vector2(6.0f, 0.0f));
    fingers.Step();
    for (int step = 1; step <= 3; ++step) {
        fingers.Move(0, grip + Vector2(0.0f, -10.0f * static_cast<float>(step)));
        fingers.Move(1, grip + Vector2(6.0f, -10.0f * static_cast<float>(step)));
        fingers.Step();
    }
    fingers.Release(0);
    fingers.Step();
    EXPECT_FALSE(scene->ButtonsInteractable()) << "the spoon is still held by the second finger";
    const float before = spoon.transform()->position().x;
    fingers.MoveInSteps(1, grip + Vector2(206.0f, -30.0f), 10);
    fingers.Step(30);
    EXPECT_GT(spoon.transform()->position().x - before, 1.5f) << "the spoon follows the finger still on it";
    fingers.Release(1);
    fingers.Step();
    EXPECT_TRUE(scene->ButtonsInteractable());
    return scene;
}

std::unique_ptr<StageScene> WaffleSpoonLiftedDuringTheExit(TouchDriver& fingers) {
    auto scene = WaffleSpoonReady(fingers);
    auto& waffle = scene->StageAs<WaffleStageBasePreparation>(PizzaPreparationStages::BasePreparationStage);
    auto& spoon = SpoonOf(*scene);
    auto& view = *waffle.WaffleStageView();
    Vector2 finger = TouchDriver::ToScreen(spoon.Grip()->transform()->position());
    fingers.Press(0, finger);
    fingers.Step();
    auto bringBowlTo = [&](const Vector3& world) {
        const Vector2 bowl = TouchDriver::ToScreen(spoon._filledCollider->transform()->position());
        finger = finger + TouchDriver::ToScreen(world) - bowl;
        fingers.MoveInSteps(0, finger, 12);
        fingers.Step(20);
    };
    for (int i = 0; i < Content::IceCream::IronFillingPictures; ++i) {
        bringBowlTo(view.DoughPlateView->transform()->position());
        bringBowlTo(view.WaffleIronView->transform()->position());
    }
    scene->RunUntil([&] { return waffle.StageCompleted(); }, 900, "the waffle cooked");
    fingers.Step(10);
    fingers.Release(0);
    fingers.Step(2);
    EXPECT_FALSE(scene->Home().Button->interactable) << "the exit keeps the buttons off";
    EXPECT_FALSE(scene->Skip().Value->interactable);
    EXPECT_EQ(scene->reports, 1);
    return scene;
}

// Stirs a little with finger 0, holds still (the buttons come back), skips the
// stirring with finger 1 and then the stage, and lifts finger 0 once the
// stirrer has gone with the stage.
std::unique_ptr<StageScene> StirrerHeldThroughBothSkips(TouchDriver& fingers, PizzaKind kind) {
    auto scene = std::make_unique<SauceStageScene>(fingers, kind);
    scene->Load();
    scene->PlaceAll();
    int frames = 0;
    scene->StirUntil([&] { return ++frames > 20; });
    scene->RunUntil([&] { return scene->Skip().Value->interactable; }, 120, "the skip while the finger rests");
    scene->TapSkip(1);
    fingers.Step(10);
    scene->RunUntil([&] { return scene->Skip().Value->interactable; }, 900, "the next phase's skip");
    scene->TapSkip(1);
    auto& stirrer = scene->Stirrer();
    scene->RunUntil([&] { return !stirrer.gameObject()->activeInHierarchy(); }, 900, "the stirrer gone");
    fingers.Release(0);
    fingers.Step();
    EXPECT_EQ(scene->Reports(), 1);
    return scene;
}

std::unique_ptr<StageScene> FinishingSkipAndAFullGraterTogether(TouchDriver& fingers) {
    auto scene = std::make_unique<SauceStageScene>(fingers);
    scene->Load();
    scene->PlaceAll();
    scene->TapSkip();
    scene->RunUntilSpoonPhase();
    scene->SpoonTrips(Content::SauceStage::SaucePortionCount);
    scene->RunUntilCheesePhase();
    // Finger 1 comes first, so its click is heard before the grater's release.
    fingers.Press(1, {StageScene::SkipButtonX, StageScene::SkipButtonY});
    fingers.Step();
    scene->GrateUntil([&] { return scene->Grater().CheeseValue() >= 1.0f; }, scene->PizzaCentre());
    fingers.Release(0);
    fingers.Release(1);
    fingers.Step();
    fingers.Step(120);
    EXPECT_EQ(scene->Reports(), 1) << "the grater and the skip in one frame end the stage once";
    return scene;
}

class HeldFingerTest : public ::testing::TestWithParam<HeldFingerCase> {
protected:
    engine::testing::FrameDriver driver;
    TouchDriver fingers{driver};
};

TEST_P(HeldFingerTest, OnceTheFingersLiftNoDragIsCountedAndIdleHintsComeBack) {
    std::unique_ptr<StageScene> scene = GetParam().play(fingers);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->HintState().DraggingObjectCount(), 0);

    // Whatever stage comes next asks for hints the same way: one idle spell shows one.
    engine::GameObject* spot = engine::GameObject::Create("IdleHintSpot");
    scene->HintFacade().RemoveAllHintAction();
    scene->HintFacade().AddTapHintAction("Idle", spot->transform());
    scene->HintFacade().EnableHint();
    EXPECT_TRUE(scene->RunUntil([&] { return scene->HintPlaying(); }, 600, "an idle hint"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldFingerTest,
    ::testing::Values(HeldFingerCase{"KnifeTakenWhileItHidesInTheBasilPhase", KnifeTakenWhileItHides},
                      HeldFingerCase{"KnifeHeldPastTheLastCut", KnifeHeldPastTheLastCut},
                      HeldFingerCase{"SecondFingerOnTheKnife", SecondFingerOnTheKnife},
                      HeldFingerCase{"SkipPressedWhileThePinRolls", SkipWhileThePinRolls},
                      HeldFingerCase{"PinLeftToAPressedFingerThroughTheSkip", PinLeftToAPressedFingerThroughTheSkip},
                      HeldFingerCase{"TwoFingersOnTheWaffleSpoon", TwoFingersOnTheWaffleSpoon},
                      HeldFingerCase{"WaffleSpoonLiftedDuringTheExit", WaffleSpoonLiftedDuringTheExit},
                      HeldFingerCase{"StirrerHeldThroughTheSauceSkips",
                                     [](TouchDriver& f) { return StirrerHeldThroughBothSkips(f, PizzaKind::Classic); }},
                      HeldFingerCase{"MixerHeldThroughTheIceCreamSauceSkips",
                                     [](TouchDriver& f) { return StirrerHeldThroughBothSkips(f, PizzaKind::Arctic); }},
                      HeldFingerCase{"FinishingSkipAndAFullGraterInOneFrame", FinishingSkipAndAFullGraterTogether}),
    [](const ::testing::TestParamInfo<HeldFingerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PizzaGame::Controllers
