// The ice cream's preparation stage on the content's gameplay scene: the flavour
// panel, two quick taps, the buttons and the hints around the choice, and a
// bundle without the chosen flavour.
#include "Runtime/Controllers/PreparationStageWithSelection.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/Configs/PizzaPrepareStageVisualBundle.h"
#include "Runtime/Controllers/PreparationStageScene.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "gameplay/GameplayContent.h"
#include "stages/dough/DoughStageContent.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::DoughIngredient;
using Configs::PizzaKind;
using Testing::PreparationStageScene;

// Members are built in declaration order and each takes a reference to the one above it, so
// driver, fingers and scene must stay in this order.
class FlavourChoiceTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    PreparationStageScene scene{fingers, PizzaKind::Arctic};

    PreparationStageWithSelection& Stage() { return dynamic_cast<PreparationStageWithSelection&>(scene.Stage()); }
    // The panel counts as shown only when both its fade and its scale have reached 1; the wait is
    // limited to 120 frames.
    void WaitForPanel() {
        auto& panel = *Stage().IngredientSelectionPanel();
        driver.RunUntil(
            [&panel] { return panel._fade->alpha >= 1.0f && panel._root->transform()->localScale().x >= 1.0f; }, 120,
            "the flavour panel");
    }
    // The index picks a point in PanelButtonPoints, which is converted to screen coordinates
    // before the tap. There is no bounds check, and a negative index would wrap to a huge one in
    // the cast.
    void TapButton(int index) {
        fingers.Tap(engine::testing::TouchDriver::ToScreen(
            Content::DoughStage::PanelButtonPoints[static_cast<std::size_t>(index)]));
    }
    // The first ingredient with this id decides. False means either that it is inactive or that no
    // ingredient has the id, so a misspelt id would pass an EXPECT_FALSE.
    bool OnTable(const std::string& id) {
        for (const auto& ingredient : Stage().IngredientViews())
            if (ingredient->Id == id) return ingredient->gameObject()->activeSelf();
        return false;
    }
    // Looks at the keys registered with the hint facade, not at whether a hint is playing at the
    // moment.
    bool HintFor(const std::string& id) {
        auto keys = scene.HintFacade().RegisteredKeys();
        return std::find(keys.begin(), keys.end(), id) != keys.end();
    }
};

TEST_F(FlavourChoiceTest, TwoQuickTapsTakeTheFirstFlavourWhichIsStoredBeforeThePanelHides) {
    WaitForPanel();
    EXPECT_FALSE(scene.Home().Button->interactable);
    EXPECT_FALSE(scene.Skip().Value->interactable);
    // An ingredient passes if it is inactive or its collider is off; the collider is looked up
    // only for active ones.
    for (const auto& ingredient : Stage().IngredientViews())
        EXPECT_FALSE(ingredient->gameObject()->activeSelf() &&
                     ingredient->GetComponent<engine::Collider2D>()->enabled())
            << ingredient->Id << " cannot be picked up while the panel shows";

    TapButton(1);  // strawberry
    TapButton(2);  // chocolate, right after
    // These checks come before RunUntilSettled on purpose: the model must hold the choice while
    // the panel is still on screen. Repeating the model check after settling shows that the second
    // tap did not overwrite it later.
    EXPECT_EQ(scene.Model().CurrentIngredientType, DoughIngredient::Strawberry);
    EXPECT_TRUE(Stage().IngredientSelectionPanel()->IsShown()) << "still hiding";
    EXPECT_FALSE(scene.Skip().Value->interactable);

    ASSERT_TRUE(scene.RunUntilSettled());
    EXPECT_EQ(scene.Model().CurrentIngredientType, DoughIngredient::Strawberry);
    EXPECT_TRUE(OnTable("Strawberry"));
    EXPECT_FALSE(OnTable("Vanilla"));
    EXPECT_FALSE(OnTable("Chocolate"));
    EXPECT_TRUE(HintFor("Strawberry"));
    EXPECT_TRUE(HintFor("Flour"));
    EXPECT_FALSE(HintFor("Vanilla")) << "no hint drags the hand over a hidden ingredient";
    EXPECT_FALSE(HintFor("Chocolate"));
    EXPECT_FALSE(HintFor(Stage().IngredientSelectionPanel()->gameObject()->name));
}

TEST_F(FlavourChoiceTest, TheBowlShowsTheChosenFlavoursDoughAndTheStageEnds) {
    // The same index 2 selects the button here and the bowl's ingredient set and root below; index
    // 0 stands for a flavour that was not chosen.
    scene.ChooseFlavourWhenAsked(2);  // chocolate
    scene.PourAll();
    ASSERT_TRUE(scene.StirUntil([&] { return Stage().CanCompleteTheStage(); }));
    auto& bowl = dynamic_cast<Views::PreparingStage::PreparingStageBowlViewWithSelection&>(scene.Bowl());
    EXPECT_TRUE(bowl._ingredientSets[2].MixStages.back()->activeSelf()) << "the chocolate dough, fully stirred";
    for (const auto& picture : bowl._ingredientSets[0].MixStages) EXPECT_FALSE(picture->activeSelf());
    EXPECT_TRUE(bowl._ingredientsRoots[2]->activeSelf());
    EXPECT_FALSE(bowl._ingredientsRoots[0]->activeSelf());
    // The finger is lifted only after the dough pictures have been checked; the wait for End Game
    // starts from this release.
    fingers.Release(0);
    ASSERT_TRUE(
        driver.RunUntil([&] { return driver.logs().Contains(engine::LogType::Log, "End Game"); }, 300, "End Game"));
    EXPECT_EQ(scene.reports, 1);
}

TEST_F(FlavourChoiceTest, NoIngredientOfTheChosenFlavourLogsItAndLeavesHomeOnAndSkipOff) {
    // The bundle is changed between unloading and loading, so the stage that is built next starts
    // from the shortened lists.
    scene.UnloadGameplay();
    auto& bundle =
        dynamic_cast<Configs::PizzaPrepareStageVisualBundle&>(*Content::Gameplay::VisualConfig().GetVisualBundle(
            PizzaKind::Arctic, Configs::PizzaPreparationStages::PreparingStage));
    // The ingredient and its shadow are removed together, which keeps the two lists in step.
    bundle.IngredientsStageOne.pop_back();  // the chocolate
    bundle.IngredientsShadowsStageOne.pop_back();
    driver.logs().ExpectErrors();
    scene.LoadGameplay();
    WaitForPanel();
    TapButton(2);
    // Runs a fixed second instead of waiting for the stage to settle, since the missing flavour
    // leaves the skip button off.
    driver.RunFor(1.0f);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "no ingredient \"Chocolate\""));
    EXPECT_TRUE(scene.Home().Button->interactable);
    EXPECT_FALSE(scene.Skip().Value->interactable);
}

}  // namespace
}  // namespace PizzaGame::Controllers
