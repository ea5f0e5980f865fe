// The root view of the final stage: the panel content height, the pizza by
// shape, the panel moves with their scroll views, and the oven moves.
#include "Runtime/Views/FinalStage/ViewFinalStage.h"

#include <gtest/gtest.h>

#include "Runtime/Views/FinalStage/FinalStageTestScene.h"
#include "engine/render/SpriteMask.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views::FinalStage {
namespace {

using engine::Vector3;

// The height is count × 3 × scale + 2 × border + (count - 1) × gap. For 2 buttons that is 300 + 60
// + 20 = 380, and for 5 it is 750 + 60 + 80 = 890. An empty panel still gets the borders less one
// gap, 60 - 20 = 40.
TEST(ViewFinalStagePanelHeight, IsThreeButtonHeightsEachPlusBordersAndGaps) {
    struct Case {
        int count;
        float height;
    };
    // itemScale 50, borders 30, gaps 20: 150 per button, 60 for the borders.
    const Case cases[] = {{0, 40.0f}, {1, 210.0f}, {2, 380.0f}, {5, 890.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ViewFinalStage::PanelContentHeight(c.count, 50.0f, 30.0f, 20.0f), c.height) << c.count;
}

// MakeView is run by a member initialiser and reads `canvas`, so the canvas must stay declared
// above `view`.
class ViewFinalStageTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::RectTransform* canvas = Testing::MakeWorldCanvas();
    Views::MainCameraHolder* camera = Testing::MakeMainCamera();
    ViewFinalStage* view = MakeView();

    ViewFinalStage* MakeView() {
        auto* made = engine::GameObject::Create("View")->AddComponent<ViewFinalStage>();
        // The panel starts at the hide point. Its left edge is at 1260 - 130 = 1130, beyond the
        // screen's edge at 960, while at the show point of 780 it spans 650 to 910 and is wholly
        // visible.
        made->_scrollBarPanel = Testing::MakeRect("Panel", canvas, {1260, 0}, {260, 800});
        // The height starts at 0, so the content height found later can only come from placing the
        // buttons.
        made->_spawnRoot = Testing::MakeRect("Buttons", made->_scrollBarPanel.get(), {0, 0}, {260, 0});
        made->_scrollView = made->_scrollBarPanel->gameObject()->AddComponent<Extesion::IngredientMultitouch>();
        made->_scrollView->content = made->_spawnRoot;
        made->_showPanelPoint = Testing::MakeRect("Show", canvas, {780, 0}, {0, 0});
        made->_hidePanelPoint = Testing::MakeRect("Hide", canvas, {1260, 0}, {0, 0});
        made->_itemScale = 50.0f;
        made->_borderOffsets = 30.0f;
        made->_itemSpace = 20.0f;
        // The pizza root hangs under the holder, so whatever moves the holder carries the pizza
        // with it.
        made->_pizzaTransform = engine::GameObject::Create("Holder", made->transform())->transform();
        made->_pizzaTransform->SetLocalPosition({-1.5f, 0.0f, 0.0f});
        made->_pizzaRoot = engine::GameObject::Create("PizzaRoot", made->_pizzaTransform.get())->transform();
        made->_bakePoint = engine::GameObject::Create("Oven", made->transform())->transform();
        // The oven is set in world units and the holder in local ones. The view itself is never
        // moved, so both describe the same space and the way into the oven is 1.2 units straight
        // up.
        made->_bakePoint->SetPosition({-1.5f, 1.2f, 0.0f});
        engine::GameObject* shovel = engine::GameObject::Create("Shovel", made->transform());
        made->_pizzaShovel = shovel->transform();
        made->_shovelMask = shovel->AddComponent<engine::SpriteMask>();
        return made;
    }
    // The templates have a PizzaTap with none of its fields filled, which is enough for tests that
    // look only at the name and the parent.
    static engine::Prefab PizzaNamed(const char* name) {
        return engine::Prefab(name, [](engine::GameObject& root) { root.AddComponent<PizzaTap>(); });
    }
};

TEST_F(ViewFinalStageTest, ButtonsGoIntoThePanelAtThreeTimesTheirScaleAndSizeItsContent) {
    std::vector<engine::Ref<DragItem>> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.emplace_back(Testing::MakeToppingButton(canvas, camera->Value().get(), {-500.0f + 100.0f * i, 0}));
    // The three buttons need 3 × 150 + 60 + 2 × 20 = 550. The content's width delta also changes,
    // from 260 to 0.
    view->SetIngredientsPositions(buttons);
    for (const auto& button : buttons) {
        EXPECT_EQ(button->transform()->parent(), view->_spawnRoot.get());
        // The scale of 3 is local to the panel content. It turns a button of 50 units into the 150
        // that the height formula counts.
        EXPECT_TRUE(engine::testing::Near(button->transform()->localScale(), {3, 3, 3}));
    }
    EXPECT_TRUE(engine::testing::Near(view->_spawnRoot->sizeDelta(), engine::Vector2(0.0f, 550.0f)));
}

TEST_F(ViewFinalStageTest, ThePizzaOfTheFirstEntryOfTheShapeIsMadeAndAMissingShapeMakesNothing) {
    Configs::PizzaFinalStageVisualBundle bundle;
    // Two entries share the square shape and the circle stands before them, so the search must go
    // by shape and stop at the first match.
    bundle.PizzaViews = {{PizzaNamed("Round"), Configs::PizzaShape::Circle},
                         {PizzaNamed("Square"), Configs::PizzaShape::Square},
                         {PizzaNamed("OtherSquare"), Configs::PizzaShape::Square}};
    view->InstantiatePizzaByType(Configs::PizzaShape::Square, bundle);
    ASSERT_TRUE(view->PizzaView());
    EXPECT_EQ(view->PizzaView()->gameObject()->name, "Square(Clone)");
    EXPECT_EQ(view->PizzaView()->transform()->parent(), view->_pizzaRoot.get());

    engine::Ref<PizzaTap> made = view->PizzaView();
    // No entry has this shape. The call leaves the pizza made before in place and does not clear
    // the reference to it.
    view->InstantiatePizzaByType(Configs::PizzaShape::Pumpkin, bundle);
    EXPECT_EQ(view->PizzaView(), made);
}

TEST_F(ViewFinalStageTest, APanelSlidesWithItsScrollViewOffAndAHiddenPanelGoesOut) {
    engine::Task<> showing = view->ShowPanelAsync({}, 0.5f);
    // Checked before any frame has run: the scroll view is off as soon as the call returns, not
    // only once the panel moves.
    EXPECT_FALSE(view->ScrollView()->enabled());
    ASSERT_TRUE(driver.RunUntil([&] { return showing.IsCompleted(); }, 60));
    EXPECT_TRUE(view->ScrollView()->enabled());
    // The show point at 780 canvas units is 7.8 in the world, by the canvas scale of 0.01.
    EXPECT_TRUE(engine::testing::Near(view->_scrollBarPanel->position(), {7.8f, 0.0f, 0.0f}));

    engine::Task<> hiding = view->HidePanelAsync({}, 0.5f);
    ASSERT_TRUE(driver.RunUntil([&] { return hiding.IsCompleted(); }, 60));
    // Unlike showing, hiding does not turn the scroll view on again at its end, and the whole
    // panel object is switched off.
    EXPECT_FALSE(view->ScrollView()->enabled());
    EXPECT_FALSE(view->_scrollBarPanel->gameObject()->activeSelf());
}

TEST_F(ViewFinalStageTest, TheHolderGoesIntoTheOvenWithTheShovelMaskOffAndComesBackToWhereItWas) {
    engine::Task<> baking = view->MovePizzaInBakeAsync({}, 1.0f);
    // The move of one second gets a limit of 90 frames. At 30 frames for half a second it needs
    // about 60, so a move that never ends fails here and does not hang the test.
    ASSERT_TRUE(driver.RunUntil([&] { return baking.IsCompleted(); }, 90));
    EXPECT_TRUE(engine::testing::Near(view->PizzaTransform()->position(), {-1.5f, 1.2f, 0.0f}));
    EXPECT_FALSE(view->_shovelMask->enabled());
    // The starting place is still reported while the holder is in the oven, which gives the way
    // back its target.
    EXPECT_TRUE(engine::testing::Near(view->DefaultPizzaPosition(), {-1.5f, 0.0f, 0.0f}));

    engine::Task<> back = view->ReturnPizzaFromBakeAsync({}, 1.0f);
    ASSERT_TRUE(driver.RunUntil([&] { return back.IsCompleted(); }, 90));
    EXPECT_TRUE(engine::testing::Near(view->PizzaTransform()->localPosition(), {-1.5f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace PizzaGame::Views::FinalStage
