/*
 * Plays finger gestures on draggable items and checks which item the drag controller accepts,
 * moves and lets go. A press followed by a move begins a drag; the controller takes the first
 * item, refuses others while it holds one, and moves the held item towards its finger frame by
 * frame. The controller subscribes to the items before the recording stage does, so the stage sees
 * InDrag as the controller left it. InDrag outlasts the end event and is cleared later in the
 * frame. Further tests cover several fingers on one item, items that go out mid-drag, and
 * disposal.
 */
#include "Runtime/Utils/ItemDragController.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Utils/GameplayTestScene.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Utils {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::testing::Near;
using PizzaGame::Testing::ScreenOf;
using ::testing::ElementsAre;

// A stage's own kind of item, as stages hand theirs over.
class Ingredient : public DraggableItemView {};

// A stage's handlers, subscribed after the controller's, recording what they see.
struct StageProbe {
    std::vector<std::string> seen;

    // The handlers capture this, so the probe must stay in place while items can raise events; as
    // a fixture member it does.
    void Subscribe(DraggableItemView* item) {
        item->OnBeginDragEvent.Add([this](std::shared_ptr<engine::PointerEventData>, DraggableItemView* view) {
            // Read at the moment of the event: InDrag is already set if the controller accepted
            // the drag.
            seen.push_back(view->gameObject()->name + " begin " + (view->InDrag ? "accepted" : "refused"));
        });
        item->OnEndDragEvent.Add([this](std::shared_ptr<engine::PointerEventData> pointer, DraggableItemView* view) {
            // The pointer position that items report when a focus change ends their drags.
            std::string where = pointer->position == Vector2(10000, 10000) ? " off-screen" : "";
            seen.push_back(view->gameObject()->name + " end" + where + (view->InDrag ? " in drag" : " not in drag"));
        });
    }
};

class ItemDragControllerTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    // At 60 and a frame of 1/60 s the item covers the whole way in one frame, so tests can expect
    // it right under the finger.
    std::unique_ptr<Configs::VisualPizzaConfig> config = Testing::MakeVisualConfig(60.0f);
    Views::MainCameraHolder* camera = Testing::MakeMainCamera();
    std::shared_ptr<engine::IObjectResolver> container;
    std::shared_ptr<ItemDragController> controller;
    StageProbe stage;

    ItemDragControllerTest() {
        // Registered as the gameplay scope registers it: ticked, late-ticked, disposed.
        engine::ContainerBuilder builder;
        // The container gets a plain pointer; config is declared before the container and so
        // outlives it.
        builder.RegisterInstance(config.get());
        builder.RegisterInstance(camera);
        builder.Register<ItemDragController>(engine::Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
        container = builder.Build();
        controller = container->Resolve<ItemDragController>();
    }

    // Items handed to the controller first, then to the stage, as stages do.
    std::vector<DraggableItemView*> MakeItems(const std::vector<Vector3>& positions) {
        std::vector<engine::Ref<Ingredient>> refs;
        std::vector<DraggableItemView*> items;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            refs.emplace_back(Testing::MakeItem<Ingredient>("item" + std::to_string(i), positions[i]));
            items.push_back(refs.back().get());
        }
        // With the order reversed, the stage would read InDrag before the controller had decided,
        // and accepted drags would show as refused.
        controller->SetDraggableObjects(refs);
        for (DraggableItemView* item : items) stage.Subscribe(item);
        return items;
    }
};

TEST_F(ItemDragControllerTest, TwoFingersOnTwoItemsDragOnlyTheFirstAcceptedItem) {
    auto items = MakeItems({{-3, 0, 0}, {3, 0, 0}});
    fingers.Press(0, ScreenOf({-3, 0, 0}));
    fingers.Press(1, ScreenOf({3, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({-3, 2, 0}));
    fingers.Move(1, ScreenOf({3, 2, 0}));
    // Both fingers begin to drag in the first of these steps; finger 0 comes first, so item0 is
    // taken.
    driver.Step(3);

    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item1 begin refused"));
    EXPECT_TRUE(Near(items[0]->transform()->position(), {-3, 2, 0}));
    EXPECT_TRUE(Near(items[1]->transform()->position(), {3, 0, 0})) << "the refused item stays where it was";
    EXPECT_FALSE(items[1]->InDrag);

    fingers.Release(0);
    fingers.Release(1);
    driver.Step();
    // The refused item still gets its end event, with InDrag false.
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item1 begin refused", "item0 end in drag",
                                        "item1 end not in drag"));
    EXPECT_FALSE(items[0]->InDrag) << "cleared after the frame of the end";
    EXPECT_TRUE(controller->ItemsInDrag().empty());
}

TEST_F(ItemDragControllerTest, ASecondFingerOnABoundItemIsIgnoredForTheWholeDrag) {
    auto items = MakeItems({{0, 0, 0}});
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.Press(1, ScreenOf({0.2f, 0, 0}));
    fingers.Move(0, ScreenOf({0, 1, 0}));
    driver.Step();
    // If the second finger counted, it would pull the item towards (-4, -2).
    fingers.Move(1, ScreenOf({-4, -2, 0}));
    fingers.Move(0, ScreenOf({0, 2, 0}));
    driver.Step(2);
    EXPECT_TRUE(Near(items[0]->transform()->position(), {0, 2, 0})) << "it follows the first finger only";

    fingers.Release(1);
    driver.Step();
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted")) << "the other finger's release ends nothing";

    fingers.Release(0);
    driver.Step();
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end in drag"));
}

TEST_F(ItemDragControllerTest, InDragStaysSetForTheEndHandlersAndIsClearedAfterTheLatePhase) {
    auto items = MakeItems({{0, 0, 0}});
    bool inDragAtEnd = false;
    // Added last, after the controller's own end handler, so it shows that this handler leaves
    // InDrag set.
    items[0]->OnEndDragEvent.Add(
        [&](std::shared_ptr<engine::PointerEventData>, DraggableItemView* view) { inDragAtEnd = view->InDrag; });
    fingers.Drag(ScreenOf({0, 0, 0}), ScreenOf({1, 0, 0}), 4);
    EXPECT_TRUE(inDragAtEnd);
    EXPECT_FALSE(items[0]->InDrag);
}

TEST_F(ItemDragControllerTest, AFocusChangeEndsTheDragOffScreenAndTheIdleItemsAreTurnedAway) {
    auto items = MakeItems({{-3, 0, 0}, {3, 0, 0}});
    fingers.Press(0, ScreenOf({-3, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({-3, 1, 0}));
    driver.Step();

    fingers.Focus(false);
    // No step in between: the focus change raises the ends at once, on both items, including the
    // one that was never dragged.
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end off-screen in drag",
                                        "item1 end off-screen not in drag"));
    EXPECT_TRUE(controller->ItemsInDrag().empty());

    fingers.Move(0, ScreenOf({-3, 3, 0}));
    driver.Step(2);
    EXPECT_TRUE(Near(items[0]->transform()->position(), {-3, 1, 0})) << "the item no longer follows the finger";
    EXPECT_FALSE(items[0]->InDrag);

    // The focus change let go of the finger: its real release ends nothing a second time.
    stage.seen.clear();
    // Regaining focus raises another off-screen end on each item, now not in drag. The finger's
    // release adds none, which is why just two entries follow.
    fingers.Focus(true);
    fingers.Release(0);
    driver.Step();
    EXPECT_THAT(stage.seen, ElementsAre("item0 end off-screen not in drag", "item1 end off-screen not in drag"));
}

TEST_F(ItemDragControllerTest, EachFrameTheItemCoversDragSpeedTimesDeltaTimeOfTheWayClampedToOne) {
    struct Case {
        float dragSpeed;
        float expectedX;  // after one frame, from 0 toward a finger at x = 2
    };
    // The share of the way is DragSpeed / 60 held between 0 and 1: 30 gives 0.5 and so x = 1, 240
    // gives 4 and is cut to 1, -30 is cut to 0.
    const Case cases[] = {{30.0f, 1.0f}, {60.0f, 2.0f}, {240.0f, 2.0f}, {0.0f, 0.0f}, {-30.0f, 0.0f}};
    for (const Case& c : cases) {
        // The controller was built earlier with this config, so it must read DragSpeed when it is
        // used, not once at the start.
        config->DragSpeed = c.dragSpeed;
        DraggableItemView* item = Testing::MakeItem("item", {0, 0, 5});
        auto finger = std::make_shared<engine::PointerEventData>(engine::EventSystem::current());
        finger->position = ScreenOf({2, 0, 0});
        // Called directly with a hand-made pointer, as this item was never given to
        // SetDraggableObjects().
        controller->HandleBeginDrag(finger, item);
        driver.Step();
        EXPECT_TRUE(Near(item->transform()->position(), {c.expectedX, 0, 0}, 0.0005f))
            << "DragSpeed " << c.dragSpeed << " (z always 0)";
        // Ends the drag, or the held item would block the next case.
        controller->HandleEndDrag(finger, item);
        engine::Object::DestroyImmediate(item->gameObject());
    }
}

TEST_F(ItemDragControllerTest, AnItemThatMayNoLongerBeDraggedStopsFollowingButStaysInDrag) {
    auto items = MakeItems({{0, 0, 0}});
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({0, 1, 0}));
    driver.Step();
    items[0]->CanBeDragged = false;
    fingers.Move(0, ScreenOf({0, 3, 0}));
    driver.Step(2);
    // The item keeps the place it had when CanBeDragged was cleared; the finger at y = 3 no longer
    // counts.
    EXPECT_TRUE(Near(items[0]->transform()->position(), {0, 1, 0}));
    EXPECT_EQ(controller->ItemsInDrag().size(), 1u);

    fingers.Press(1, ScreenOf({2, 2, 0}));
    // Hands over a list without the held item; the hold has to survive that as well.
    DraggableItemView* other = MakeItems({{2, 2, 0}})[0];
    driver.Step();
    fingers.Move(1, ScreenOf({2, 4, 0}));
    driver.Step();
    EXPECT_FALSE(other->InDrag) << "the held item still blocks every other drag";
}

TEST_F(ItemDragControllerTest, StopDragLetsTheItemGoAndTweensItsScaleBackWithAFlatZ) {
    auto items = MakeItems({{0, 0, 0}});
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({0, 1, 0}));
    driver.Step();
    items[0]->SetScale(1.2f);
    driver.RunFor(0.3f);
    ASSERT_TRUE(Near(items[0]->transform()->localScale(), {1.2f, 1.2f, 1.2f}));

    items[0]->StopDrag();
    // The controller drops the item within the call itself, with no step needed.
    EXPECT_TRUE(controller->ItemsInDrag().empty());
    EXPECT_TRUE(items[0]->InDrag) << "a stop leaves InDrag alone";
    driver.RunFor(0.3f);
    // The tween ends at z 0 and not at 1, so it is the scale that becomes flat.
    EXPECT_TRUE(Near(items[0]->transform()->localScale(), {1, 1, 0}));
}

TEST_F(ItemDragControllerTest, AnItemDestroyedWhileDraggedNoLongerBlocksOtherDrags) {
    auto items = MakeItems({{-3, 0, 0}, {3, 0, 0}});
    fingers.Press(0, ScreenOf({-3, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({-3, 1, 0}));
    driver.Step();
    engine::Object::Destroy(items[0]->gameObject());
    driver.Step();
    // The second drag can start only if the controller has let go of the destroyed item, although
    // finger 0 was never lifted.
    fingers.Press(1, ScreenOf({3, 0, 0}));
    driver.Step();
    fingers.Move(1, ScreenOf({3, 1, 0}));
    driver.Step();
    EXPECT_TRUE(items[1]->InDrag);
}

// However the dragged item goes out under the finger, the controller and the
// stage hear its end once, and the next item can be taken.
TEST_F(ItemDragControllerTest, AnItemGoingOutWhileDraggedEndsItsDragOnceAndFreesTheController) {
    enum class Way { Deactivated, Disabled, Destroyed };
    for (Way way : {Way::Deactivated, Way::Disabled, Way::Destroyed}) {
        stage.seen.clear();
        auto items = MakeItems({{-3, 0, 0}, {3, 0, 0}});
        // References instead of plain pointers, because the destroyed item's pointer is no longer
        // usable; its reference then tests false and the clean-up skips it.
        std::vector<engine::Ref<DraggableItemView>> handles(items.begin(), items.end());
        fingers.Press(0, ScreenOf({-3, 0, 0}));
        driver.Step();
        fingers.Move(0, ScreenOf({-3, 1, 0}));
        driver.Step();
        if (way == Way::Deactivated) items[0]->gameObject()->SetActive(false);
        if (way == Way::Disabled) items[0]->SetEnabled(false);
        if (way == Way::Destroyed) engine::Object::Destroy(items[0]->gameObject());
        driver.Step();
        EXPECT_TRUE(controller->ItemsInDrag().empty()) << static_cast<int>(way);
        // The finger goes on and lifts after the item went out; neither may add a second end to
        // the list.
        fingers.Move(0, ScreenOf({-3, 2, 0}));
        fingers.Release(0);
        driver.Step();
        EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end in drag")) << static_cast<int>(way);

        fingers.Press(1, ScreenOf({3, 0, 0}));
        driver.Step();
        fingers.Move(1, ScreenOf({3, 1, 0}));
        driver.Step();
        EXPECT_TRUE(items[1]->InDrag) << static_cast<int>(way);
        fingers.Release(1);
        driver.Step();
        // The next round puts new items in the same places, so the old ones must not remain under
        // the fingers.
        for (const auto& item : handles)
            if (item) engine::Object::DestroyImmediate(item->gameObject());
    }
}

// Two fingers drag one item: one start, the item follows the finger still on
// it when the first lifts, and one end with the last.
TEST_F(ItemDragControllerTest, TheItemFollowsTheFingerLeftOnItAndEndsWithTheLast) {
    auto items = MakeItems({{0, 0, 0}});
    fingers.Press(0, ScreenOf({0, 0, 0}));
    fingers.Press(1, ScreenOf({0.2f, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({0, 0.5f, 0}));
    fingers.Move(1, ScreenOf({0.2f, 0.5f, 0}));
    driver.Step();
    // Lifting one of two dragging fingers hands the item to the other instead of ending the drag.
    fingers.Release(0);
    driver.Step();
    EXPECT_TRUE(items[0]->InDrag) << "still held by the second finger";
    fingers.MoveInSteps(1, ScreenOf({3, 2, 0}), 5);
    driver.Step(60);
    EXPECT_TRUE(Near(items[0]->transform()->position(), {3, 2, 0}, 0.05f)) << "it follows the finger left on it";
    fingers.Release(1);
    driver.Step();
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end in drag"));
    EXPECT_FALSE(items[0]->InDrag);
}

// A finger that presses the item while it is dragged carries the drag on, also
// when it never drags itself: the drag ends with its lift.
TEST_F(ItemDragControllerTest, AFingerPressedOnTheItemDuringItsDragCarriesItToItsLift) {
    auto items = MakeItems({{0, 0, 0}});
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({0, 0.5f, 0}));
    driver.Step();
    // This finger never moves, so no drag begins for it; its press alone has to count as a hold.
    fingers.Press(1, ScreenOf({0.2f, 0.5f, 0}));
    driver.Step();
    fingers.Release(0);
    // Two frames, so a drag that had ended with the lift would have its InDrag cleared by now.
    driver.Step(2);
    EXPECT_TRUE(items[0]->InDrag) << "held by the finger that only pressed it";
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted"));
    fingers.Release(1);
    driver.Step();
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end in drag"));
    EXPECT_FALSE(items[0]->InDrag);
    EXPECT_TRUE(controller->ItemsInDrag().empty());
}

// The engine ends no drag for a finger that never dragged: an item left with
// such a finger on it ends its drag as it goes out.
TEST_F(ItemDragControllerTest, AnItemHeldOnlyByAPressedFingerEndsItsDragAsItGoesOut) {
    auto items = MakeItems({{0, 0, 0}});
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({0, 0.5f, 0}));
    driver.Step();
    fingers.Press(1, ScreenOf({0.2f, 0.5f, 0}));
    driver.Step();
    fingers.Release(0);
    driver.Step();
    // The end must come from the deactivation itself; the check follows without a step.
    items[0]->gameObject()->SetActive(false);
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end in drag"));
    EXPECT_TRUE(controller->ItemsInDrag().empty());
    // Active again before the lift, so the item could react to it; the drag is over and nothing
    // more is recorded.
    items[0]->gameObject()->SetActive(true);
    fingers.Release(1);
    driver.Step();
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end in drag")) << "the lift ends nothing more";
}

// A finger already on the item before its drag began is not part of that drag:
// lifting the dragging finger in the frame that finger begins to drag ends one
// drag and begins the next, whose end handlers still see it in drag.
TEST_F(ItemDragControllerTest, ADragEndingAsAnotherBeginsInOneFrameKeepsTheNewOneInDrag) {
    auto items = MakeItems({{0, 0, 0}});
    fingers.Press(0, ScreenOf({0, 0, 0}));
    // Pressed before the drag begins, so unlike a finger that lands during a drag it does not
    // carry that drag on.
    fingers.Press(1, ScreenOf({0.2f, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({0, 0.5f, 0}));
    driver.Step();
    fingers.Release(0);
    fingers.Move(1, ScreenOf({0.2f, -0.5f, 0}));
    // The first drag's delayed clearing of InDrag falls into these frames and must leave the flag
    // of the new drag alone.
    driver.Step(2);
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end in drag", "item0 begin accepted"));
    EXPECT_TRUE(items[0]->InDrag);
    EXPECT_EQ(controller->ItemsInDrag().size(), 1u);
    fingers.Release(1);
    driver.Step();
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin accepted", "item0 end in drag", "item0 begin accepted",
                                        "item0 end in drag"));
    EXPECT_TRUE(controller->ItemsInDrag().empty());
}

TEST_F(ItemDragControllerTest, DisposeUnsubscribesFromEveryItemHandedOver) {
    auto items = MakeItems({{0, 0, 0}});
    // The controller's handlers are gone but the stage's remain, so the begin is still recorded,
    // as refused because nothing sets InDrag.
    container->Dispose();
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.Move(0, ScreenOf({0, 1, 0}));
    driver.Step();
    EXPECT_THAT(stage.seen, ElementsAre("item0 begin refused"));
    items[0]->StopDrag();  // nothing of the controller runs any more
    EXPECT_TRUE(Near(items[0]->transform()->position(), {0, 0, 0}));
}

}  // namespace
}  // namespace PizzaGame::Utils
