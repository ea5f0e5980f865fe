// The end panel: shown, faded to 0.3 (not to 1), its two buttons grown back to
// their own size.
#include "Runtime/Views/FinalStage/CanvasForBakeButton.h"

#include <gtest/gtest.h>

#include "Runtime/Views/FinalStage/FinalStageTestScene.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views::FinalStage {
namespace {

// Builds the panel by hand, starts the show animation and checks it at three moments: right after
// the call, when its task completes, and once the buttons have had time to grow.
TEST(CanvasForBakeButton, TheEndPanelFadesToThreeTenthsAndItsButtonsGrowBackFromSmaller) {
    engine::testing::FrameDriver driver;
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Buttons")->AddComponent<CanvasForBakeButton>();
    engine::RectTransform* panel = Testing::MakeRect("EndPanel", canvas->transform(), {0, 0}, {1920, 1080});
    canvas->_endGamePanel = panel->gameObject()->AddComponent<engine::Image>();
    canvas->_endGamePanel->color.a = 0.0f;
    // The loop runs over the addresses of the two fields, so the assignment at its end fills the
    // canvas's own button references.
    for (auto* button : {&canvas->_repeatButton, &canvas->_nextLevelButton}) {
        engine::RectTransform* rect = Testing::MakeRect("Button", panel, {0, 0}, {200, 200});
        rect->SetLocalScale({2, 2, 2});
        *button = rect->gameObject()->AddComponent<engine::Button>();
    }
    // Hidden after its buttons are in place, so the check after the call proves that showing it
    // activates the panel.
    panel->gameObject()->SetActive(false);
    canvas->_fadeDuration = 0.5f;
    canvas->_scaleDuration = 0.3f;
    canvas->_scaleRatio = 0.25f;

    engine::Task<> showing = canvas->ShowEndGamePanelAsync({});
    EXPECT_TRUE(canvas->EndGamePanelShown());
    // The call itself shrinks the buttons, before any frame runs: a ratio of 0.25 takes a quarter
    // off, so 2 becomes 2 × (1 - 0.25) = 1.5.
    EXPECT_TRUE(engine::testing::Near(canvas->RepeatButton()->transform()->localScale(), {1.5f, 1.5f, 1.5f}));
    ASSERT_TRUE(driver.RunUntil([&] { return showing.IsCompleted(); }, 60));
    EXPECT_FLOAT_EQ(canvas->_endGamePanel->color.a, 0.3f);
    // Longer than the 0.3 s scaling, so the buttons are done even if the task completed before
    // they were.
    driver.RunFor(0.35f);
    EXPECT_TRUE(engine::testing::Near(canvas->RepeatButton()->transform()->localScale(), {2, 2, 2}));
    EXPECT_TRUE(engine::testing::Near(canvas->NextLevelButton()->transform()->localScale(), {2, 2, 2}));
}

}  // namespace
}  // namespace PizzaGame::Views::FinalStage
