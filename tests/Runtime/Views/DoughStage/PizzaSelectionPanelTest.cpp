// The three-button panel on the frame loop: hidden from its start, shown and
// hidden by its animations (also when shown before it started), and deaf to
// touches while the application has no focus.
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/SceneParts.h"

namespace PizzaGame::Views::DoughStage {
namespace {

class PizzaSelectionPanelTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    engine::CancellationTokenSource cts;
    PizzaSelectionPanel* panel = MakePanel();
    int clicks = 0;

    // An overlay panel with its three buttons 200 px square in a row across the
    // screen's middle, set up before it wakes, as a template is.
    PizzaSelectionPanel* MakePanel() {
        engine::GameObject* object = Content::SceneParts::CreateOverlayCanvas("Panel", 10);
        object->SetActive(false);
        auto* fade = object->AddComponent<engine::CanvasGroup>();
        fade->alpha = 0.0f;
        engine::GameObject* root = Content::SceneParts::CreateStretched("Root", object->transform());
        root->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
        auto* made = object->AddComponent<PizzaSelectionPanel>();
        made->_fade = fade;
        made->_root = root;
        made->CircleButton = Button(root, -400.0f);
        made->SquareButton = Button(root, 0.0f);
        made->FlowerButton = Button(root, 400.0f);
        object->SetActive(true);
        return made;
    }
    engine::Button* Button(engine::GameObject* root, float x) {
        engine::Button* button = Content::SceneParts::CreateButton("Button", root->transform(), {0.5f, 0.5f}, {x, 0.0f},
                                                                   {200.0f, 200.0f}, engine::Color::white);
        button->onClick.AddListener([this] { ++clicks; });
        return button;
    }
};

TEST_F(PizzaSelectionPanelTest, ShownRightAfterItWasMadeItComesInAndGoesOutAgain) {
    panel->ShowAsync(cts.Token()).Forget();
    driver.Step();
    EXPECT_TRUE(panel->IsShown()) << "its start does not hide a panel already coming in";
    EXPECT_FLOAT_EQ(panel->_root->transform()->localScale().x, 0.0f);
    driver.RunFor(0.31f);
    EXPECT_FLOAT_EQ(panel->_fade->alpha, 1.0f) << "it fades in first";
    driver.RunFor(0.5f);
    EXPECT_FLOAT_EQ(panel->_root->transform()->localScale().x, 1.5f) << "then scales to its own scale";

    panel->HideAsync(cts.Token()).Forget();
    driver.RunFor(0.31f);
    EXPECT_FLOAT_EQ(panel->_fade->alpha, 0.0f);
    EXPECT_TRUE(panel->IsShown()) << "still scaling out";
    driver.RunFor(0.2f);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(PizzaSelectionPanelTest, ItIsHiddenFromItsStartAndDeafToTouchesWhileTheApplicationHasNoFocus) {
    driver.Step();
    EXPECT_FALSE(panel->IsShown());
    panel->ShowAsync(cts.Token()).Forget();
    driver.RunFor(1.0f);

    fingers.Focus(false);
    driver.Step();
    for (float x : {560.0f, 960.0f, 1360.0f}) fingers.Tap({x, 540.0f});
    EXPECT_EQ(clicks, 0);

    fingers.Focus(true);
    driver.Step();
    fingers.Tap({960.0f, 540.0f});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace PizzaGame::Views::DoughStage
