// The topping-drag proxy: panels frozen while any topping is dragged, the hand
// over of a finger to the panel in use, and the switch to the second panel.
#include "Runtime/Views/FinalStage/ProxyItemDrag.h"

#include <memory>

#include <gtest/gtest.h>

#include "Runtime/Views/FinalStage/FinalStageTestScene.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::Views::FinalStage {
namespace {

using Extesion::IngredientMultitouch;

// MakePanel reads `canvas`, so the canvas has to be declared above the panels and the buttons that
// are placed on it.
class ProxyItemDragTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::RectTransform* canvas = Testing::MakeWorldCanvas();
    Views::MainCameraHolder* camera = Testing::MakeMainCamera();
    IngredientMultitouch* first = MakePanel("First");
    IngredientMultitouch* second = MakePanel("Second");
    DragItem* tomato = Testing::MakeToppingButton(canvas, camera->Value().get(), {-300, 0});
    DragItem* olive = Testing::MakeToppingButton(canvas, camera->Value().get(), {300, 0});
    ProxyItemDrag proxy;

    // The order of the list matters: the first panel takes the fingers until ChangeToSecondScroll
    // is called.
    ProxyItemDragTest() { proxy.Initialize({first, second}); }

    IngredientMultitouch* MakePanel(const char* name) {
        engine::RectTransform* panel = Testing::MakeRect(name, canvas, {0, 0}, {260, 800});
        // The content is 400 units taller than its panel of 800, which leaves it room to scroll
        // vertically.
        engine::RectTransform* content = Testing::MakeRect("Content", panel, {0, 0}, {260, 1200});
        auto* scroll = panel->gameObject()->AddComponent<IngredientMultitouch>();
        scroll->content = content;
        scroll->horizontal = false;
        return scroll;
    }
    // The event carries nothing but an id. The tests compare the shared pointers themselves, so a
    // panel must hold the very event it was handed.
    static std::shared_ptr<engine::PointerEventData> Pointer(int id) {
        auto pointer = std::make_shared<engine::PointerEventData>(engine::EventSystem::current());
        pointer->pointerId = id;
        return pointer;
    }
};

TEST_F(ProxyItemDragTest, BothPanelsStandStillWhileAnyToppingIsDraggedAndMoveAgainWhenNoneIs) {
    // A moving panel is needed here, so that the zero velocity below shows that freezing also
    // stops the scroll already under way.
    first->SetVelocity({0, 500});
    proxy.ItemDragBegin(tomato);
    // A repeated begin of the same topping is not counted again: tomato, tomato and olive make 2.
    proxy.ItemDragBegin(tomato);
    proxy.ItemDragBegin(olive);
    EXPECT_EQ(proxy.DragItemCount(), 2);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(first->velocity().y, 0.0f);

    proxy.ItemDragComplete(tomato);
    EXPECT_FALSE(first->enabled()) << "the olive is still dragged";
    // The second end of the tomato changes nothing. The count went from 2 to 1 with the first end
    // and stays there, so the olive is still counted and its own end frees the panels.
    proxy.ItemDragComplete(tomato);
    EXPECT_EQ(proxy.DragItemCount(), 1);
    proxy.ItemDragComplete(olive);
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(second->enabled());
}

TEST_F(ProxyItemDragTest, AHandedOverFingerGoesToThePanelInUseWhichKeepsTheFirstButScrollsWithEach) {
    auto one = Pointer(1);
    auto two = Pointer(2);
    // A null event is accepted and leaves the panel without a finger.
    proxy.SendScrollEventData(nullptr);
    EXPECT_EQ(first->ContinueScrollingEventData(), nullptr);

    proxy.SendScrollEventData(one);
    EXPECT_EQ(first->ContinueScrollingEventData(), one);
    EXPECT_TRUE(first->isDragging());
    // The second finger does not replace the one held, so ending it later must leave the first in
    // place.
    proxy.SendScrollEventData(two);
    EXPECT_EQ(first->ContinueScrollingEventData(), one);

    proxy.DisableScrollEventData(two);
    EXPECT_EQ(first->ContinueScrollingEventData(), one) << "only the finger it holds ends its scroll";
    proxy.DisableScrollEventData(one);
    EXPECT_EQ(first->ContinueScrollingEventData(), nullptr);
}

TEST_F(ProxyItemDragTest, AfterTheSwitchFingersGoToTheSecondPanel) {
    // The switch comes before any finger is handed over, so the first panel holding nothing shows
    // that the event went to the second alone.
    proxy.ChangeToSecondScroll();
    auto one = Pointer(1);
    proxy.SendScrollEventData(one);
    EXPECT_EQ(first->ContinueScrollingEventData(), nullptr);
    EXPECT_EQ(second->ContinueScrollingEventData(), one);
}

}  // namespace
}  // namespace PizzaGame::Views::FinalStage
