/*
 * Runs scripted fingers and a simulated mouse through the event system and compares the exact
 * order of the events that handlers receive. Presses, moves and releases are queued on the touch
 * driver and take effect in the next frame step, where the box raycaster decides which object is
 * under the pointer. The handlers append to one shared log, and their hooks let a test act in the
 * middle of an event. Besides the order, the tests pin down the lifetime of the pointer record:
 * one per touch press, found by finger id while the finger is down and dropped after the lift.
 */
#include "engine/input/EventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PointerFixtures.h"
#include "engine/core/Exceptions.h"
#include "engine/input/Input.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::IsEmpty;

// The two boxes cover x from 0 to 100 and from 200 to 300, so a point between them hits neither.
const Rect kLeft(0, 0, 100, 100);
const Rect kRight(200, 0, 100, 100);

class PointerEvents : public ::testing::Test {
protected:
    EventLog log;  // outlives the driver
    // Members are initialised in declaration order: the driver must exist before the fingers refer
    // to it and before the raycaster object is created.
    FrameDriver driver;
    TouchDriver fingers{driver};
    BoxRaycaster* raycaster = GameObject::Create("raycaster")->AddComponent<BoxRaycaster>();

    template <class H>
    H* Make(const std::string& name, const Rect& box, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // With an empty box the object is never hit by the raycaster. Its handler can then be
        // reached only by bubbling from a child or by being made the drag receiver.
        if (box.width > 0) raycaster->Add(go, box);
        return go->AddComponent<H>(&log);
    }
};

// InitDrag comes with the press itself, before it is known whether a drag will follow, so even a
// plain tap sends it.
TEST_F(PointerEvents, TapSendsDownUpAndClickWithoutDragEvents) {
    Make<ItemHandler>("a", kLeft);
    fingers.Tap({50, 50});
    EXPECT_THAT(log, ElementsAre("a.Down", "a.InitDrag", "a.Up", "a.Click"));
}

TEST_F(PointerEvents, DragBeginsOnceThePointerIsThresholdPixelsFromThePress) {
    struct Case {
        int threshold;
        float distance;
        bool begins;
    };
    // The threshold is inclusive: a distance of exactly 10 begins the drag at threshold 10, while
    // 9.9 does not.
    for (Case c : {Case{10, 9.9f, false}, Case{10, 10, true}, Case{20, 19, false}, Case{20, 20, true}}) {
        log.clear();
        EventSystem::current()->pixelDragThreshold = c.threshold;
        auto* item = Make<ItemHandler>("a", kLeft);
        fingers.Press(0, {40, 40});
        driver.Step();
        // The factors 0.6 and 0.8 form a direction of length 1, so the finger ends exactly the
        // given distance from the press. Distance 10 moves it by (6, 8), which tells straight-line
        // distance from a check of each axis alone.
        fingers.Move(0, {40 + c.distance * 0.6f, 40 + c.distance * 0.8f});
        driver.Step();
        bool began = std::find(log.begin(), log.end(), "a.BeginDrag") != log.end();
        EXPECT_EQ(began, c.begins) << "threshold " << c.threshold << ", distance " << c.distance;
        // The finger has to be up again before the next case can press it.
        fingers.Release(0);
        driver.Step();
        Object::DestroyImmediate(item->gameObject());
    }
}

TEST_F(PointerEvents, DragSendsDeltasEachMovingFrameAndEndsAfterUpWithoutClick) {
    auto* item = Make<ItemHandler>("a", kLeft);
    fingers.Press(0, {10, 50});
    driver.Step();
    // 60 pixels in three steps make 20 per frame. The first step already passes the threshold, so
    // BeginDrag and the first Drag fall in the same frame, and that Drag carries the full 20.
    fingers.MoveInSteps(0, {70, 50}, 3);
    driver.Step();  // a frame without movement sends no drag
    fingers.Release(0);
    driver.Step();
    EXPECT_THAT(log, ElementsAre("a.Down", "a.InitDrag", "a.BeginDrag", "a.Drag", "a.Drag", "a.Drag", "a.Up",
                                 "a.EndDrag"));
    EXPECT_THAT(item->dragDeltas, Each(Vector2(20, 0)));
}

TEST_F(PointerEvents, OnePointerEventDataServesTheWholePressAndFollowsTheFinger) {
    auto* item = Make<ItemHandler>("a", kLeft);
    std::shared_ptr<PointerEventData> kept;
    item->hook = [&](const std::string& event, PointerEventData& e) {
        // Sharing ownership here keeps the record readable after the event system has dropped it.
        if (event == "Down") kept = e.shared_from_this();
    };
    fingers.Press(5, {10, 10});
    driver.Step();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pointerId, 5);
    EXPECT_EQ(EventSystem::current()->GetPointerEventData(5), kept);
    fingers.MoveInSteps(5, {60, 10}, 2);
    EXPECT_EQ(kept->position, Vector2(60, 10)) << "the kept record holds the latest position";
    EXPECT_EQ(kept->pressPosition, Vector2(10, 10));
    fingers.Release(5);
    driver.Step();
    // Compares pointers, not contents: every event of the press must have carried the very same
    // record.
    EXPECT_THAT(item->seen, Each(kept));
    EXPECT_EQ(EventSystem::current()->GetPointerEventData(5), nullptr);

    item->seen.clear();
    // The hook would store the next press's record in kept, and the comparison below would then
    // compare that record with itself.
    item->hook = nullptr;
    fingers.Tap({10, 10}, 1, 5);
    ASSERT_FALSE(item->seen.empty());
    // The old record is still held by kept, so a new one cannot happen to reuse its address.
    EXPECT_NE(item->seen.front(), kept) << "a new press gets a new record";
}

TEST_F(PointerEvents, TwoFingersOnTwoObjectsEachHaveTheirOwnRecord) {
    auto* a = Make<ItemHandler>("a", kLeft);
    auto* b = Make<ItemHandler>("b", kRight);
    fingers.Press(0, {10, 10});
    fingers.Press(1, {210, 10});
    driver.Step();
    fingers.Move(0, {10, 40});
    fingers.Move(1, {260, 10});
    driver.Step();
    fingers.Release(0);
    fingers.Release(1);
    driver.Step();
    ASSERT_FALSE(a->seen.empty());
    ASSERT_FALSE(b->seen.empty());
    EXPECT_THAT(a->seen, Each(a->seen.front()));
    EXPECT_THAT(b->seen, Each(b->seen.front()));
    EXPECT_NE(a->seen.front(), b->seen.front());
    EXPECT_THAT(a->dragDeltas, ElementsAre(Vector2(0, 30)));
    EXPECT_THAT(b->dragDeltas, ElementsAre(Vector2(50, 0)));
    // Within a frame, everything for the first finger is sent before anything for the second, so
    // a's events come in full before b's in each of the three frames.
    EXPECT_THAT(log, ElementsAre("a.Down", "a.InitDrag", "b.Down", "b.InitDrag", "a.BeginDrag", "a.Drag",
                                 "b.BeginDrag", "b.Drag", "a.Up", "a.EndDrag", "b.Up", "b.EndDrag"));
}

TEST_F(PointerEvents, EventsBubbleToTheFirstEnabledHandlerUpTheParentChain) {
    for (bool childHasDisabledHandler : {false, true}) {
        log.clear();
        // The parent has no box of its own, so whatever it receives has bubbled up from the child.
        auto* parent = Make<ItemHandler>("parent", {});
        GameObject* child = GameObject::Create("child", parent->transform());
        raycaster->Add(child, kLeft);
        // The disabled handler sits on the object that is hit, yet the search must pass over it
        // and go on to the parent.
        if (childHasDisabledHandler) child->AddComponent<ItemHandler>(&log)->SetEnabled(false);
        std::shared_ptr<PointerEventData> data;
        parent->hook = [&](const std::string& event, PointerEventData& e) {
            if (event == "Down") data = e.shared_from_this();
        };
        fingers.Press(0, {10, 10});
        driver.Step();
        ASSERT_TRUE(data);
        // The press and drag targets name the object whose handler took the event, while the raw
        // target keeps the child that was actually hit.
        EXPECT_EQ(data->pointerPress.get(), parent->gameObject());
        EXPECT_EQ(data->rawPointerPress.get(), child);
        EXPECT_EQ(data->pointerDrag.get(), parent->gameObject());
        fingers.Release(0);
        driver.Step();
        EXPECT_THAT(log, ElementsAre("parent.Down", "parent.InitDrag", "parent.Up", "parent.Click"));
        Object::DestroyImmediate(parent->gameObject());
    }
}

TEST_F(PointerEvents, PressedObjectInsideADragHandlerIsReleasedWhenTheDragBeginsAndNotClicked) {
    auto* scroll = Make<DragHandler>("scroll", kLeft);
    // The button covers the same area as the scroll object but was added to the raycaster later,
    // so it is in front and takes the press. It has no drag handler, so the drag goes to its
    // parent.
    Make<PressHandler>("button", kLeft, scroll->transform());
    fingers.Drag({10, 10}, {10, 60}, 2);
    // Once the drag begins on an object other than the pressed one, the button gets its Up before
    // the first Drag, and the later lift brings neither a second Up nor a Click.
    EXPECT_THAT(log, ElementsAre("button.Down", "scroll.InitDrag", "scroll.BeginDrag", "button.Up", "scroll.Drag",
                                 "scroll.Drag", "scroll.EndDrag"));
}

TEST_F(PointerEvents, ReleaseAwayFromThePressedObjectDoesNotClick) {
    Make<PressHandler>("a", kLeft);
    Make<PressHandler>("b", kRight);
    fingers.Drag({10, 10}, {250, 10}, 2);
    // Up goes to the object that was pressed, although the finger is over the other one by then,
    // and that one hears nothing.
    EXPECT_THAT(log, ElementsAre("a.Down", "a.Up"));
}

TEST_F(PointerEvents, CancelledTouchReleasesAndEndsTheDragWithoutClick) {
    Make<ItemHandler>("a", kLeft);
    fingers.Press(0, {10, 10});
    driver.Step();
    // This call runs its own frame, so the drag has begun before the cancel is queued.
    fingers.MoveInSteps(0, {10, 40}, 1);
    fingers.Cancel(0);
    driver.Step();
    EXPECT_THAT(log, ElementsAre("a.Down", "a.InitDrag", "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag"));
}

TEST_F(PointerEvents, DragHandedOverToAnotherReceiverContinuesThere) {
    enum class Way { HandOverDrag, AssignPointerDrag };
    for (Way way : {Way::HandOverDrag, Way::AssignPointerDrag}) {
        log.clear();
        auto* item = Make<ItemHandler>("item", kLeft);
        // Without a box the panel cannot be hit, so its events prove that the drag follows the
        // receiver and not the raycast.
        auto* panel = Make<DragHandler>("panel", {});
        // Runs inside the item's BeginDrag, after that entry is logged and before the first Drag
        // is sent. Hence the frame of the handover already delivers its Drag to the panel.
        item->hook = [&, way](const std::string& event, PointerEventData& e) {
            if (event != "BeginDrag") return;
            if (way == Way::HandOverDrag) {
                EventSystem::current()->HandOverDrag(e, panel->gameObject());
            } else {
                // Assigning the target sends no event, so the panel's begin is called by hand;
                // HandOverDrag makes that call itself. Both ways must give the same log: the item
                // is released as soon as it no longer owns the drag, and only the panel hears the
                // end.
                e.pointerDrag = panel->gameObject();
                panel->OnBeginDrag(e);
            }
        };
        fingers.Drag({10, 10}, {10, 70}, 3);
        EXPECT_THAT(log, ElementsAre("item.Down", "item.InitDrag", "item.BeginDrag", "panel.BeginDrag", "item.Up",
                                     "panel.Drag", "panel.Drag", "panel.Drag", "panel.EndDrag"));
        Object::DestroyImmediate(item->gameObject());
        Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(PointerEvents, HandOverToAnObjectWithoutDragHandlerChangesNothing) {
    auto* item = Make<ItemHandler>("item", kLeft);
    GameObject* plain = GameObject::Create("plain");
    // Starts as true so that the false checked below can only come from the call.
    bool handed = true;
    item->hook = [&](const std::string& event, PointerEventData& e) {
        if (event == "Down") handed = EventSystem::current()->HandOverDrag(e, plain);
    };
    fingers.Drag({10, 10}, {10, 40}, 1);
    EXPECT_FALSE(handed);
    EXPECT_THAT(log, ElementsAre("item.Down", "item.InitDrag", "item.BeginDrag", "item.Drag", "item.Up",
                                 "item.EndDrag"));
}

TEST_F(PointerEvents, EnterAndExitFollowTheFinger) {
    Make<HoverHandler>("a", kLeft);
    Make<HoverHandler>("b", kRight);
    fingers.Drag({10, 10}, {250, 10}, 1);
    // The exit is sent before the enter of the next object, and lifting the finger also ends the
    // hover, which gives the last Exit.
    EXPECT_THAT(log, ElementsAre("a.Enter", "a.Exit", "b.Enter", "b.Exit"));
}

TEST_F(PointerEvents, AThrowingHandlerIsLoggedAndTheNextHandlerStillRuns) {
    driver.logs().ExpectErrors();
    auto* first = Make<PressHandler>("a", kLeft);
    // A second handler on the same object writes under the same name, so each event should appear
    // twice. Only the first handler throws, and it logs before its hook runs, so its own entry is
    // present as well.
    first->gameObject()->AddComponent<PressHandler>(&log);
    first->hook = [](const std::string& event, PointerEventData&) {
        if (event == "Down") throw InvalidOperationException("broken handler");
    };
    fingers.Tap({10, 10});
    EXPECT_THAT(log, ElementsAre("a.Down", "a.Down", "a.Up", "a.Up", "a.Click", "a.Click"));
    EXPECT_TRUE(driver.logs().Contains(LogType::Exception, "broken handler"));
}

TEST_F(PointerEvents, PressedObjectDestroyedDuringThePressGetsNothingMore) {
    auto* item = Make<ItemHandler>("a", kLeft);
    fingers.Press(0, {10, 10});
    driver.Step();
    // Holding the record lets the test read its targets after the object is gone.
    auto data = EventSystem::current()->GetPointerEventData(0);
    Object::Destroy(item->gameObject());
    driver.Step();
    EXPECT_FALSE(data->pointerPress);
    EXPECT_FALSE(data->pointerDrag);
    fingers.MoveInSteps(0, {10, 60}, 2);
    fingers.Release(0);
    // The finger moves far enough for a drag and is lifted, but no Up, Click or drag event
    // follows, since the targets were emptied with the object.
    driver.Step();
    EXPECT_THAT(log, ElementsAre("a.Down", "a.InitDrag"));
}

TEST_F(PointerEvents, SimulatedMouseIsPointerMinusOneAndKeepsOneRecord) {
    auto* item = Make<PressHandler>("a", kLeft);
    fingers.MousePress({10, 10});
    driver.Step();
    fingers.MouseRelease();
    driver.Step();
    fingers.MousePress({20, 20});
    driver.Step();
    fingers.MouseRelease();
    driver.Step();
    EXPECT_THAT(log, ElementsAre("a.Down", "a.Up", "a.Click", "a.Down", "a.Up", "a.Click"));
    // Unlike a finger, the mouse keeps its record across presses: all six events of the two clicks
    // share one.
    EXPECT_THAT(item->seen, Each(item->seen.front()));
    EXPECT_EQ(item->seen.front()->pointerId, -1);
}

// A drag ends with its receiver: however the receiver goes out while the finger
// is held, it hears the end once, then nothing of that finger's drag, also when
// it comes back before the lift.
TEST_F(PointerEvents, ADragEndsOnceWithItsReceiverHoweverItGoesOut) {
    enum class Way { Deactivated, ParentDeactivated, Disabled, Destroyed, DestroyedAtOnce, InItsOwnBegin };
    for (Way way : {Way::Deactivated, Way::ParentDeactivated, Way::Disabled, Way::Destroyed, Way::DestroyedAtOnce,
                    Way::InItsOwnBegin}) {
        log.clear();
        GameObject* parent = GameObject::Create("parent");
        auto* item = Make<ItemHandler>("a", kLeft, parent->transform());
        // A second receiver on the object hears the same drag; when the object goes
        // out in the first one's begin, the second hears neither begin nor end.
        item->gameObject()->AddComponent<DragHandler>(&log);
        auto goOut = [&, way] {
            switch (way) {
                case Way::Deactivated:
                case Way::InItsOwnBegin: item->gameObject()->SetActive(false); break;
                case Way::ParentDeactivated: parent->SetActive(false); break;
                // Disables only the first receiver. The second stays enabled on the same object,
                // yet the drag must end for both.
                case Way::Disabled: item->SetEnabled(false); break;
                case Way::Destroyed: Object::Destroy(item->gameObject()); break;
                case Way::DestroyedAtOnce: Object::DestroyImmediate(item->gameObject()); break;
            }
        };
        // Here the object goes out inside the begin event. In the other ways it goes out after the
        // frame in which the drag has begun and moved.
        if (way == Way::InItsOwnBegin)
            item->hook = [&](const std::string& event, PointerEventData&) {
                if (event == "BeginDrag") goOut();
            };
        fingers.Press(0, {10, 10});
        driver.Step();
        fingers.MoveInSteps(0, {10, 40}, 1);
        if (way != Way::InItsOwnBegin) goOut();
        driver.Step();
        // The finger is still down, so its record must still exist, only without a drag.
        auto data = EventSystem::current()->GetPointerEventData(0);
        ASSERT_TRUE(data);
        EXPECT_FALSE(data->dragging);
        EXPECT_FALSE(data->pointerDrag);
        // The receiver comes back while the finger is held, and the moves below must not revive
        // the drag. The two destroying ways have nothing to bring back.
        if (way == Way::Deactivated || way == Way::InItsOwnBegin) item->gameObject()->SetActive(true);
        if (way == Way::ParentDeactivated) parent->SetActive(true);
        if (way == Way::Disabled) item->SetEnabled(true);
        fingers.MoveInSteps(0, {10, 90}, 2);
        fingers.Release(0);
        driver.Step();
        auto count = [&](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
        std::string at = "way " + std::to_string(static_cast<int>(way));
        // Two handlers sit on the object, so two begins are expected, or one when the first
        // handler's begin switches the object off before the second is reached.
        EXPECT_EQ(count("a.BeginDrag"), way == Way::InItsOwnBegin ? 1 : 2) << at << ": both handlers began";
        EXPECT_EQ(count("a.EndDrag"), count("a.BeginDrag")) << at << ": each hears the end once";
        auto end = std::find(log.begin(), log.end(), "a.EndDrag");
        EXPECT_EQ(std::count(end, log.end(), "a.Drag"), 0) << at << ": nothing is dragged after the end";
        if (GameObject* left = GameObject::Find("parent")) Object::DestroyImmediate(left);
    }
}

TEST_F(PointerEvents, APotentialDragWhoseReceiverGoesOutIsDroppedWithoutEvents) {
    auto* item = Make<ItemHandler>("a", kLeft);
    fingers.Press(0, {10, 10});
    driver.Step();
    item->gameObject()->SetActive(false);
    // No frame runs between off and on, so the event system cannot rely on finding the object
    // inactive at the next step. The potential drag is lost, but the press survives: the finger
    // lifts inside the same box, no drag has begun, and the click is still sent.
    item->gameObject()->SetActive(true);
    fingers.MoveInSteps(0, {10, 60}, 2);
    fingers.Release(0);
    driver.Step();
    EXPECT_THAT(log, ElementsAre("a.Down", "a.InitDrag", "a.Up", "a.Click"));
}

// A layer that shows something under every finger reads the touches in Update;
// the objects below still get their events.
class TouchObserver : public MonoBehaviour {
public:
    std::vector<std::shared_ptr<PointerEventData>> records;
    void Update() override {
        for (const Touch& touch : Input::touches())
            if (touch.phase == TouchPhase::Began)
                records.push_back(EventSystem::current()->GetPointerEventData(touch.fingerId));
    }
};

TEST_F(PointerEvents, AnObserverSeesEveryTouchAndItsRecordWithoutTakingIt) {
    auto* item = Make<PressHandler>("a", kLeft);
    auto* observer = GameObject::Create("tap zone")->AddComponent<TouchObserver>();
    fingers.Press(0, {10, 10});
    fingers.Press(1, {500, 500});
    // The second finger is outside every box and so reaches no handler, but it is still listed as
    // a touch and has a record.
    driver.Step();
    ASSERT_EQ(observer->records.size(), 2u);
    ASSERT_TRUE(observer->records[0] && observer->records[1]);
    ASSERT_FALSE(item->seen.empty());
    EXPECT_EQ(observer->records[0], item->seen.front());
    EXPECT_EQ(observer->records[1]->pointerId, 1) << "a finger over nothing has a record too";
    EXPECT_THAT(log, ElementsAre("a.Down"));
}

}  // namespace
}  // namespace engine::testing
