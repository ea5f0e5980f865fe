// The whole authored game, shell and gameplay content together: every pizza is
// chosen from the menu, played by skipping each stage (a stage that asks for a
// shape or a flavour first gets its first button; the final stage is baked at
// once), and left for the menu by the end panel's back button.
#include <gtest/gtest.h>

#include <string>

#include "Content.h"
#include "Runtime/Menu/ShellFixture.h"
#include "PrivacyPolicy/PrivacyPolicyAlert.h"
#include "Runtime/Models/GameModel.h"
#include "Runtime/Controllers/LastStage.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/Menu/LoadingScreen.h"
#include "Runtime/Menu/MenuController.h"
#include "Runtime/Menu/MenuLifetimeScope.h"
#include "Runtime/Menu/SceneNames.h"
#include "configs/PizzaGameConfigs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/RectTransform.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "stages/dough/DoughStageContent.h"
#include "stages/final/FinalStageContent.h"

namespace PizzaGame::Testing {
namespace {

using Configs::PizzaKind;

engine::Vector2 ScreenCentre(engine::Component& ui) {
    auto corners = static_cast<engine::RectTransform*>(ui.transform())->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

class ShellPlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(ShellPlaythroughTest, APizzaChosenInTheMenuIsPlayedBySkippingToTheEndAndLeftForTheMenu) {
    engine::testing::TempFolder dataFolder;
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver touch(driver);
    // A parent accepted the terms on an earlier run.
    engine::Application::SetDataRoot(dataFolder.path().string());
    engine::PlayerPrefs::SetInt(PrivacyPolicy::PrivacyPolicyAlert::TermsAcceptedPrefKey, 1);
    TakeTheRatingGiftLongAgo();
    Content::RegisterAll();
    engine::SceneManager::LoadScene(Content::ServicesSceneName);
    auto* loading = engine::Object::FindObjectOfType<Menu::LoadingScreen>(true);
    auto* menu = engine::Object::FindObjectOfType<Menu::MenuLifetimeScope>(true);
    auto menuUp = [&] {
        menu = engine::Object::FindObjectOfType<Menu::MenuLifetimeScope>(true);
        return menu && !loading->IsShown();
    };
    ASSERT_TRUE(driver.RunUntil(menuUp, 120, "the menu"));
    auto controller = menu->Container()->Resolve<Menu::MenuController>();
    ASSERT_EQ(controller->IconViews().size(), 9u);

    const int index = GetParam();
    auto pizza = Content::PizzaConfigs::All()[index];
    SCOPED_TRACE(engine::TypeRegistry::EnumName(pizza->PizzaType));
    menu->_pizzaMenuView->Scroll()->GoToScreen(index);
    driver.RunUntil([&] { return !menu->_pizzaMenuView->Scroll()->isMoving(); }, 300, "the list to land");
    touch.Tap(ScreenCentre(*controller->IconViews()[index]->Button));
    auto playing = [&] { return !loading->IsShown() && !controller->IsSwitching(); };
    ASSERT_TRUE(driver.RunUntil(playing, 300, "the gameplay"));
    auto* gameplay = engine::Object::FindObjectOfType<Controllers::StartupLifetimeScope>();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->Container()->Resolve<Configs::PizzaGameConfig>(), pizza);

    // Skip every stage of the pizza, waiting for each to take the button.
    int completed = 0;
    gameplay->Container()->Resolve<Models::GameModel>()->StageCompleted.Add([&](PizzaKind) { ++completed; });
    auto& skip = *menu->_skipButtonView->Value;
    for (int stage = 0; stage < static_cast<int>(pizza->Stages.size()); ++stage) {
        if (auto* last = dynamic_cast<Controllers::LastStage*>(pizza->Stages[stage].get())) {
            // The final stage: the next button, then the bake button (the ice
            // cream's spoon phase before them takes the skip).
            auto live = [last] {
                const auto& items = last->IsSecondPanelState() ? last->SecondIngredientsViews() : last->IngredientsViews();
                return !items.empty() && items.front()->CanDrag();
            };
            driver.RunUntil([&] { return live() || skip.IsInteractable(); }, 300, "the first panel or a skip");
            if (!live() && skip.IsInteractable()) touch.Tap(ScreenCentre(skip));
            ASSERT_TRUE(driver.RunUntil(live, 300, "the first panel"));
            touch.Tap(Content::FinalStage::NextButtonScreen);
            ASSERT_TRUE(driver.RunUntil([&] { return last->IsSecondPanelState() && live(); }, 300, "the second panel"));
            touch.Tap(Content::FinalStage::BakeButtonScreen);
            ASSERT_TRUE(driver.RunUntil([&] { return completed > stage; }, 1800, "the pizza to be served"));
            continue;
        }
        // A stage may take the skip more than once (the sauce stage skips to its
        // spoon first): skip whenever the button can be pressed, until it completes.
        auto choiceAsked = [] {
            for (auto* panel : engine::Object::FindObjectsOfType<Views::DoughStage::PizzaSelectionPanel>())
                if (panel->IsShown() && panel->_fade->alpha >= 1.0f &&
                    panel->_root->transform()->localScale().x >= 1.0f)
                    return true;
            return false;
        };
        ASSERT_TRUE(driver.RunUntil([&] { return skip.IsInteractable() || choiceAsked(); }, 300, "the skip button"));
        if (choiceAsked()) {
            touch.Tap(engine::testing::TouchDriver::ToScreen(Content::DoughStage::PanelButtonPoints[0]));
            ASSERT_TRUE(
                driver.RunUntil([&] { return skip.IsInteractable(); }, 300, "the skip button after the choice"));
        }
        for (int press = 0; press < 3 && completed <= stage; ++press) {
            ASSERT_TRUE(driver.RunUntil([&] { return skip.IsInteractable(); }, 300, "the skip button"));
            touch.Tap(ScreenCentre(skip));
            driver.RunUntil([&] { return completed > stage || skip.IsInteractable(); }, 300, "the skip's answer");
        }
        ASSERT_GT(completed, stage) << "the stage completed";
    }
    EXPECT_TRUE(driver.RunUntil([&] { return driver.logs().Contains("End Game"); }, 600, "End Game"));

    // Back to the menu by the end panel's back button, as a child leaves.
    auto* last = dynamic_cast<Controllers::LastStage*>(pizza->Stages.back().get());
    ASSERT_NE(last, nullptr) << "every pizza ends with its final stage";
    ASSERT_TRUE(driver.RunUntil([&] { return last->BakeButtonCanvas()->EndGamePanelShown(); }, 600, "the end panel"));
    touch.Tap(Content::FinalStage::BackButtonScreen);
    EXPECT_TRUE(driver.RunUntil(
        [&] { return !engine::SceneManager::GetSceneByName(Menu::SceneNames::PizzaGameplay).isLoaded() && playing(); },
        300, "the menu"));
    EXPECT_TRUE(menu->_pizzaMenuView->_root->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(EveryPizza, ShellPlaythroughTest, ::testing::Range(0, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return engine::TypeRegistry::EnumName(static_cast<PizzaKind>(info.param));
                         });

}  // namespace
}  // namespace PizzaGame::Testing
