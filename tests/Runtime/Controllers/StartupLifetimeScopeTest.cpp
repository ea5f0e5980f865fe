/*
 * Loads the gameplay scene through the shared fixture and checks its container: what it resolves,
 * what a second load renews and what an unload disposes. Each test adds its stages before loading,
 * because the load injects them, and steps a frame when it needs the first one started. Stages
 * write their calls to the common `journal`, so its exact entries and their order show how far
 * each stage got.
 */
#include "Runtime/Controllers/StartupLifetimeScope.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Controllers/GameplayFixture.h"
#include "Runtime/HInt/HintModel.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Models/GameBackgroundModel.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Utils/ItemDragController.h"
#include "engine/testing/TouchDriver.h"
#include "tapzone/Runtime/ITapZoneService.h"

namespace PizzaGame::Controllers {
namespace {

using ::testing::ElementsAre;
using Testing::FixtureStage;

class StartupLifetimeScopeTest : public ::testing::Test, protected Testing::GameplayFixture {};

TEST_F(StartupLifetimeScopeTest, BuildsTheGameplayContainerUnderTheMenuScopeBeforeAnyStageStarts) {
    AddStage("dough");
    LoadGameplay();

    // The gameplay's own registrations.
    EXPECT_EQ(Resolve<Configs::VisualPizzaConfig>().get(), visual.get());
    EXPECT_EQ(Resolve<Views::MainCameraHolder>().get(), scope->_mainCameraView.get());
    EXPECT_NE(Resolve<Models::GameModel>(), nullptr);
    EXPECT_NE(Resolve<Models::GameBackgroundModel>(), nullptr);
    EXPECT_NE(Resolve<HInt::HintModel>(), nullptr);
    EXPECT_NE(Resolve<HInt::ProxyPizzaHintService>(), nullptr);
    EXPECT_NE(Resolve<Utils::ItemDragController>(), nullptr);
    EXPECT_NE(Resolve<TapZone::ITapZoneService>(), nullptr);
    // The chosen pizza from the queued registration, the rest through the menu scope.
    EXPECT_EQ(Resolve<Configs::PizzaGameConfig>().get(), pizza.get());
    // Addresses are compared from here on, so a second instance made by the gameplay scope would
    // fail even with equal content.
    EXPECT_EQ(Resolve<Sound::PizzaAudioConfig>().get(), audio.get());
    EXPECT_EQ(Resolve<Sound::PizzaAudioService>().get(), menu->audioService);
    EXPECT_EQ(Resolve<Menu::MenuModel>().get(), menu->menuModel);
    EXPECT_EQ(Resolve<::Views::HomeButton>().get(), menu->home);
    EXPECT_EQ(Resolve<Views::SkipButton>().get(), menu->skip);
    EXPECT_EQ(Resolve<::Views::BackButton>().get(), menu->back);

    // The hint hand and the tap zone live under the scope; the camera is the holder's.
    auto hintView = Resolve<Hints::Views::HintView>();
    auto tapZoneView = Resolve<TapZone::TapZoneView>();
    EXPECT_EQ(hintView->transform()->parent(), scope->transform());
    EXPECT_EQ(tapZoneView->transform()->parent(), scope->transform());
    EXPECT_EQ(tapZoneView->_canvas->worldCamera.get(), scope->_mainCameraView->Value().get());

    // The manager has prepared the stages and hidden the back button; no stage has started.
    EXPECT_THAT(journal, ElementsAre("inject dough"));
    EXPECT_FALSE(menu->back->_root->activeSelf());
    // One frame starts the first stage; the journal is cumulative, so the injection entry stays in
    // front.
    driver.Step();
    EXPECT_THAT(journal, ElementsAre("inject dough", "init dough"));
}

// Focus changes come in through the driver and are read from the container's hint model, so this
// passes only if the scene's switcher reaches that same model.
TEST_F(StartupLifetimeScopeTest, TheHintPauseSwitcherOfTheSceneGetsTheHintFacade) {
    AddStage("dough");
    LoadGameplay();
    driver.Step();
    engine::testing::TouchDriver device(driver);
    auto hintModel = Resolve<HInt::HintModel>();
    // Focus is gained first so that the later false is a change, not the state the model began
    // with.
    device.Focus(true);
    EXPECT_TRUE(hintModel->CanShowHint());
    device.Focus(false);
    EXPECT_FALSE(hintModel->CanShowHint());
}

TEST_F(StartupLifetimeScopeTest, EveryLoadBuildsAFreshContainerWithFreshModels) {
    AddStage("dough");
    LoadGameplay();
    // Weak pointers watch the lifetimes without extending them; shared ones held here would keep
    // the objects alive.
    std::weak_ptr<Models::GameModel> firstModel = Resolve<Models::GameModel>();
    std::weak_ptr<Models::GameBackgroundModel> firstBackground = Resolve<Models::GameBackgroundModel>();
    std::weak_ptr<Utils::ItemDragController> firstController = Resolve<Utils::ItemDragController>();
    auto model = firstModel.lock();
    // Values that differ from those expected after the reload (Square then Circle, Chocolate then
    // Vanilla), so state carried over would show.
    model->CurrentShapeType = Configs::PizzaShape::Square;
    model->CurrentIngredientType = Configs::DoughIngredient::Chocolate;
    model->AdditionalTypeData = "Cat";
    // Releases the test's own reference, without which `firstModel` could not expire.
    model.reset();
    driver.Step();
    UnloadGameplay();
    EXPECT_TRUE(firstController.expired());

    // No stage is added again: the same asset serves both loads, so this injection has to replace
    // the model it got from the first.
    LoadGameplay();
    auto again = Resolve<Models::GameModel>();
    EXPECT_TRUE(firstModel.expired()) << "nothing keeps the model of the earlier game";
    EXPECT_EQ(again->CurrentShapeType, Configs::PizzaShape::Circle);
    EXPECT_EQ(again->CurrentIngredientType, Configs::DoughIngredient::Vanilla);
    EXPECT_EQ(again->AdditionalTypeData, "");
    // An expired pointer locks to null, so this holds whether the first background is gone or just
    // a different object.
    EXPECT_FALSE(firstBackground.lock() == Resolve<Models::GameBackgroundModel>());
    EXPECT_EQ(stageAssets[0]->model(), again) << "the stage asset is injected with the new model";
}

TEST_F(StartupLifetimeScopeTest, UnloadingDisposesEveryStageOnceEvenWhenAStageDisposesTheScope) {
    FixtureStage* dough = AddStage("dough");
    AddStage("final", Configs::PizzaPreparationStages::FinalStage);
    LoadGameplay();
    driver.Step();
    // Guards the premise: without this flag the unload would not cover a stage disposing the scope
    // in the middle of it.
    ASSERT_TRUE(dough->disposeResolver);
    UnloadGameplay();
    // The whole sequence must match, so a repeated dispose of either stage fails. The single step
    // started only `dough`, hence `final` is disposed as not reached.
    EXPECT_THAT(journal, ElementsAre("inject dough", "inject final", "init dough", "dispose dough",
                                     "dispose (not reached) final"));
    EXPECT_EQ(driver.logs().Count(engine::LogType::Error) + driver.logs().Count(engine::LogType::Exception), 0);
}

}  // namespace
}  // namespace PizzaGame::Controllers
