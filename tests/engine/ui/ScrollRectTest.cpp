/*
 * Drags a wide strip inside a smaller view and checks how far it moves, how it behaves at its
 * limits and which object receives the pointer's events. Touches are fed in frame by frame, and
 * the scroll view turns them into an anchored position and a velocity that carries on after
 * release. The last tests pass a pointer that was pressed on an item over to the view, once
 * through the event system and once by calling the view's drag handlers directly.
 */
#include "engine/ui/ScrollRect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixtures.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// A 400 × 300 view at (100, 100) on the screen, over a 1200 × 300 content strip
// whose left edge starts at the view's left edge.
class ScrollRects : public ::testing::Test {
protected:
    FrameDriver driver;
    TouchDriver fingers{driver};
    Canvas* canvas = MakeCanvas("ui");
    // Runs MakeScroll during construction, so the canvas has to be declared above it and content,
    // which is read from the result, below.
    ScrollRect* scroll = MakeScroll();
    RectTransform* content = scroll->content.get();

    ScrollRect* MakeScroll() {
        RectTransform* view = MakeRect("scroll", canvas->transform(), {100, 100, 400, 300});
        view->gameObject()->AddComponent<Image>();  // catches the pointer between items
        auto* s = view->gameObject()->AddComponent<ScrollRect>();
        // The strip is 800 wider than the view, so its offset runs from 0 at the left end to -800
        // at the right.
        RectTransform* strip = MakeRect("content", view, {0, 0, 1200, 300});
        s->content = strip;
        s->vertical = false;
        return s;
    }
    float x() const { return content->anchoredPosition().x; }
};

TEST_F(ScrollRects, DragMovesTheContentWithTheFinger) {
    fingers.Press(0, {400, 250});
    driver.Step();
    // The finger moves 150 px in five steps of 30. The first step begins the drag and the other
    // four move the content, hence -120.
    fingers.MoveInSteps(0, {250, 250}, 5);
    EXPECT_NEAR(x(), -120, 0.01f) << "30 px a frame, following from where the drag began";
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f) << "the vertical axis is off";
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_LT(scroll->velocity().x, 0);
}

TEST_F(ScrollRects, InertiaCarriesTheContentOnAndSlowsItDownUntilItStops) {
    fingers.Drag({450, 250}, {250, 250}, 4);
    float atRelease = x();
    float v0 = scroll->velocity().x;
    // An assertion that ends the test: without real speed at release, the checks on slowing down
    // would prove nothing.
    ASSERT_LT(v0, -100);
    driver.Step();
    float v1 = scroll->velocity().x;
    // At 60 frames a second the factor is about 0.967, so the content loses roughly 3% of its
    // speed in a frame.
    EXPECT_NEAR(v1, v0 * std::pow(0.135f, 1.0f / 60.0f), 0.01f) << "velocity *= decelerationRate ^ dt";
    EXPECT_LT(x(), atRelease);
    // Multiplying alone would only approach zero; the velocity has to become exactly zero for this
    // to end.
    driver.RunUntil([&] { return scroll->velocity() == Vector2::zero; }, 600, "the content stops");
    float stopped = x();
    driver.Step(10);
    EXPECT_FLOAT_EQ(x(), stopped);
}

TEST_F(ScrollRects, StopMovementStopsTheContentWhereItIs) {
    fingers.Drag({450, 250}, {250, 250}, 4);
    scroll->StopMovement();
    // Read after the stop and before any frame runs, so leftover inertia would show as a
    // difference.
    float here = x();
    driver.Step(5);
    EXPECT_FLOAT_EQ(x(), here);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(ScrollRects, DisablingTheViewStopsIt) {
    fingers.Drag({450, 250}, {250, 250}, 4);
    // Here the view is switched off while it still has speed from the drag.
    scroll->SetEnabled(false);
    float here = x();
    driver.Step(5);
    EXPECT_FLOAT_EQ(x(), here);
}

TEST_F(ScrollRects, ClampedContentNeverLeavesTheView) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    struct Case {
        float to;
        float expected;
    };
    // One case for each limit: 150 px to the right from the left end must not move the strip, and
    // 5300 px to the left must stop at -800. The frames stepped after each drag leave time for
    // inertia to push against the limit.
    for (Case c : {Case{450, 0}, Case{-5000, -800}}) {
        fingers.Drag({300, 250}, {c.to, 250}, 10);
        driver.Step(120);
        EXPECT_NEAR(x(), c.expected, 0.01f) << "dragging to " << c.to;
    }
}

TEST_F(ScrollRects, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    fingers.Press(0, {150, 250});
    driver.Step();
    // The strip is already at its left end, so all of this 200 px pull goes past the edge.
    fingers.MoveInSteps(0, {350, 250}, 4);
    float stretched = x();
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 200) << "the rubber band resists";
    fingers.Release(0);
    driver.Step();
    driver.RunFor(1.0f);
    // One second is enough to return; the tolerance is wide because the spring approaches the edge
    // gradually.
    EXPECT_NEAR(x(), 0, 0.5f);
}

TEST_F(ScrollRects, ValueChangedReportsTheNormalizedPositionWhenTheContentMoves) {
    std::vector<Vector2> values;
    scroll->onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });
    driver.Step(3);
    EXPECT_TRUE(values.empty()) << "nothing moved";
    // The content moves at once, to half of the 800 px range, but the listener hears of it during
    // the next frame.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(x(), -400, 0.01f);
    driver.Step();
    // Ends the test on a wrong count, so that values[0] is never read from an empty vector.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0].x, 0.5f, 1e-4f);
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_NEAR(x(), -800, 0.01f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollRects, ButtonInsideTheViewIsNotClickedWhenTheFingerScrolls) {
    RectTransform* item = MakeRect("item", content, {0, 0, 200, 300});
    item->gameObject()->AddComponent<Image>();
    auto* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Four steps of 20 px, the first of which begins the drag, so the strip moves about 60. Press
    // and release both happen over the button, yet no click may follow.
    fingers.Drag({200, 250}, {120, 250}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(x(), -50);
    // Keeps the button from drifting on. With the strip about 60 to the left it covers roughly 40
    // to 240 on the screen, so the tap at 150 still hits it.
    scroll->StopMovement();
    fingers.Tap({150, 250});
    EXPECT_EQ(clicks, 1);
}

// A topping button that pulls items out sideways but hands a pull along the
// list to the scroll view.
class ToppingButton : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler,
                      public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<ScrollRect> panel;
    // Callbacks in the order they arrive, which shows exactly when the button stops receiving the
    // drag.
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("Down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("Up"); }
    void OnBeginDrag(PointerEventData& e) override {
        log.push_back("BeginDrag");
        // From here on the drag's events go to the view. The press is still the button's, so
        // OnPointerUp reaches it as usual.
        EventSystem::current()->HandOverDrag(e, panel->gameObject());
    }
    void OnDrag(PointerEventData&) override { log.push_back("Drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("EndDrag"); }
};

TEST_F(ScrollRects, ButtonHandsItsPointerOverAndTheViewScrollsWithIt) {
    RectTransform* item = MakeRect("topping", content, {0, 0, 200, 300});
    item->gameObject()->AddComponent<Image>();
    auto* topping = item->gameObject()->AddComponent<ToppingButton>();
    topping->panel = scroll;
    fingers.Press(0, {250, 250});
    driver.Step();
    fingers.MoveInSteps(0, {130, 250}, 4);  // 30 px a frame; the drag begins in the first
    // The same count as for a plain drag: one step begins it and three steps of 30 move the strip,
    // so the hand-over costs no movement.
    EXPECT_NEAR(x(), -90, 0.01f) << "the view follows from the hand-over on";
    fingers.Release(0);
    driver.Step();
    // No "Drag" or "EndDrag": the view received those.
    EXPECT_THAT(topping->log, ::testing::ElementsAre("Down", "BeginDrag", "Up"));
    EXPECT_FALSE(scroll->isDragging()) << "the view got the end of the drag";
}

// A panel that takes over a pointer pressed on one of its items: the item
// switches the view off at the press (so the event system does not drag it),
// and once the finger has moved the panel drives the view's drag itself, every
// frame, with the live pointer.
class ContinuedScroll : public MonoBehaviour {
public:
    Ref<ScrollRect> view;
    // Shared ownership keeps the event data alive between frames, and its position is read afresh
    // in Update. Null means that no finger is being followed.
    std::shared_ptr<PointerEventData> pointer;
    bool started = false;
    void Update() override {
        if (!pointer) return;
        if (!started && (pointer->position - pointer->pressPosition).magnitude() > 10) {
            // Enabled before the drag begins, since the item switched the view off at the press.
            // OnDrag then follows in the same frame with an unchanged position, so the strip does
            // not jump.
            view->SetEnabled(true);
            view->OnBeginDrag(*pointer);
            started = true;
        }
        if (started) view->OnDrag(*pointer);
    }
};

class PanelItem : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Set by the test before the first press; both handlers use it without a check.
    ContinuedScroll* panel = nullptr;
    void OnPointerDown(PointerEventData& e) override {
        panel->view->SetEnabled(false);
        panel->pointer = e.shared_from_this();
    }
    void OnPointerUp(PointerEventData& e) override {
        // The panel began the drag by a direct call, so its end is delivered the same way.
        // Clearing the pointer afterwards stops Update from dragging further.
        panel->view->OnEndDrag(e);
        panel->pointer = nullptr;
    }
};

TEST_F(ScrollRects, CodeHoldingALivePointerCanDriveTheView) {
    auto* panel = scroll->gameObject()->AddComponent<ContinuedScroll>();
    panel->view = scroll;
    RectTransform* item = MakeRect("item", content, {0, 0, 200, 300});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<PanelItem>()->panel = panel;
    fingers.Press(0, {250, 250});
    driver.Step();
    // Steps of 20 px: at 230 the finger is 20 from the press, past the threshold of 10, so the
    // drag begins there. The moves to 210 and 190 then shift the strip by 40.
    fingers.MoveInSteps(0, {190, 250}, 3);  // the panel takes over at 230
    EXPECT_NEAR(x(), -40, 0.01f);
    fingers.Release(0);
    driver.Step();
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_FALSE(panel->pointer);
}

}  // namespace
}  // namespace engine::testing
