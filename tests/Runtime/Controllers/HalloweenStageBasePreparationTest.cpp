// The pumpkin dough on the content's gameplay scene: no panel, the pumpkin from
// the start, the buttons while it drops, and a bundle without a pumpkin.
#include "Runtime/Controllers/HalloweenStageBasePreparation.h"

#include <gtest/gtest.h>

#include "Runtime/Configs/PizzaVisualBundlePrepareStageBase.h"
#include "Runtime/Controllers/DoughStageScene.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "gameplay/GameplayContent.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using Configs::PizzaShape;
using Testing::DoughStageScene;

// The order of the members matters: the fingers need the driver, and the scene needs the fingers.
class PumpkinDoughTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    DoughStageScene scene{fingers, PizzaKind::Halloween};
};

TEST_F(PumpkinDoughTest, ThePumpkinDropsAtOnceWithNoPanelAndIsRolledOut) {
    // A marker value, checked again once the pin is ready, to show that dropping the pumpkin
    // leaves this field alone.
    scene.Model().AdditionalTypeData = "as before";
    scene.ReachDoughStage();
    BasePreparationStage& stage = scene.Dough();
    // Checks the concrete class, as the scene hands out the stage by its base type.
    EXPECT_NE(dynamic_cast<HalloweenStageBasePreparation*>(&stage), nullptr);
    EXPECT_EQ(scene.Model().CurrentShapeType, PizzaShape::Pumpkin) << "from the start";
    EXPECT_FALSE(stage.ShapeSelectionPanel());
    EXPECT_TRUE(scene.HintFacade().RegisteredKeys().empty()) << "no tap hint";
    EXPECT_TRUE(scene.Home().Button->interactable) << "before the dough has appeared";
    EXPECT_FALSE(scene.Skip().Value->interactable);
    EXPECT_EQ(DoughStageScene::Played("DoughFalling"), 1);

    scene.RunUntilPinReady();
    EXPECT_EQ(scene.ShapeView().PizzaShapeType, PizzaShape::Pumpkin);
    EXPECT_EQ(scene.Model().AdditionalTypeData, "as before");
    // An assertion, because lifting the finger proves nothing if rolling never made the stage
    // completable.
    ASSERT_TRUE(scene.RollUntil([&] { return stage.CanCompleteTheStage(); }));
    // The finger is lifted and one frame stepped before the count, which must then be exactly one.
    fingers.Release(0);
    driver.Step();
    EXPECT_EQ(scene.reports, 1);
}

TEST_F(PumpkinDoughTest, ABundleWithoutAPumpkinLogsItAndLeavesHomeOnAndSkipOff) {
    // This is a reference to the bundle held by the content's config, so clearing its views
    // changes what the stage will find.
    auto& bundle =
        dynamic_cast<Configs::PizzaVisualBundlePrepareStageBase&>(*Content::Gameplay::VisualConfig().GetVisualBundle(
            PizzaKind::Halloween, Configs::PizzaPreparationStages::BasePreparationStage));
    bundle.PizzaShapeViews.clear();
    // Must come before the stage is reached, since that is when the error is expected.
    driver.logs().ExpectErrors();
    scene.ReachDoughStage();
    // A full second gives any late change to the buttons time to show before they are checked.
    driver.RunFor(1.0f);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "no PizzaShapeView template of the shape Pumpkin"));
    EXPECT_TRUE(scene.Home().Button->interactable);
    EXPECT_FALSE(scene.Skip().Value->interactable);
}

}  // namespace
}  // namespace PizzaGame::Controllers
