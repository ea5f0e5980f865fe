/*
 * Drives a snapping list through code calls and simulated touches, then checks the content's
 * offset, the current page and the order of events. Build makes a fresh list for each test and
 * runs one frame, since the snap component sets itself up in Start. After that a test asks for a
 * page or drags, steps frames until the glide is over, and reads x(), which is minus the page
 * index times the page width unless the end of the content limits it.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// A 400 × 300 view at (100, 100) on the screen; its content is a row laid out by
// a horizontal layout group and sized by a fitter.
class ScrollSnaps : public ::testing::Test {
protected:
    std::vector<std::string> events;
    // Declared before the touch driver, which is constructed from it; members are initialised in
    // declaration order.
    FrameDriver driver;
    TouchDriver fingers{driver};
    Canvas* canvas = MakeCanvas("ui");
    ScrollRect* scroll = nullptr;
    HorizontalScrollSnap* snap = nullptr;
    RectTransform* content = nullptr;

    // The listeners are attached before the first frame, so events would also record anything
    // raised during setup.
    void Build(int pages, float pageWidth, int startingScreen = 0) {
        RectTransform* view = MakeRect("list", canvas->transform(), {100, 100, 400, 300});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->vertical = false;
        content = MakeRect("content", view, {0, 0, 10, 300});
        scroll->content = content;
        auto* row = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // The group only positions the pages. With control and forced expansion off, they keep the
        // pageWidth they were made with.
        row->childControlWidth = row->childControlHeight = false;
        row->childForceExpandWidth = row->childForceExpandHeight = false;
        content->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < pages; ++i) MakeRect("page" + std::to_string(i), content, {0, 0, pageWidth, 300});
        snap = view->gameObject()->AddComponent<HorizontalScrollSnap>();
        snap->startingScreen = startingScreen;
        snap->OnSelectionChangeStartEvent.AddListener([this](int p) { events.push_back("start " + std::to_string(p)); });
        snap->OnSelectionPageChangedEvent.AddListener([this](int p) { events.push_back("page " + std::to_string(p)); });
        snap->OnSelectionChangeEndEvent.AddListener([this](int p) { events.push_back("end " + std::to_string(p)); });
        driver.Step();  // Start sets the list up
    }
    float x() const { return content->anchoredPosition().x; }
};

TEST_F(ScrollSnaps, GoToScreenGlidesToThePage) {
    Build(4, 400);
    EXPECT_EQ(snap->ChildObjectsCount(), 4);
    EXPECT_FLOAT_EQ(x(), 0);
    snap->GoToScreen(2);
    EXPECT_EQ(snap->CurrentPage(), 2);
    driver.Step();
    // 7.5 / 60 is an eighth, so the first frame covers 100 of the 800 px.
    EXPECT_NEAR(x(), -800 * 7.5f / 60, 0.01f) << "one frame covers transitionSpeed × dt of the way";
    driver.RunUntil([&] { return !snap->isMoving(); }, 300, "the glide ends");
    EXPECT_FLOAT_EQ(x(), -800);
    // A move asked for by code reports no "start"; that event appears in the tests that drag.
    EXPECT_THAT(events, ElementsAre("page 2", "end 2"));
}

TEST_F(ScrollSnaps, StartsOnItsStartingScreenAndClampsThePageAskedFor) {
    Build(4, 400, 3);
    EXPECT_FLOAT_EQ(x(), -1200);
    EXPECT_EQ(snap->CurrentPage(), 3);
    snap->GoToScreen(10);
    driver.Step(120);
    EXPECT_EQ(snap->CurrentPage(), 3);
    snap->GoToScreen(-4);
    driver.Step(120);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(ScrollSnaps, SlowDragSettlesOnTheNearestPage) {
    Build(4, 400);
    fingers.Press(0, {450, 250});
    driver.Step();
    // The finger travels 270 px, which is 0.675 of a page, so page 1 is nearer than page 0.
    fingers.MoveInSteps(0, {180, 250}, 135);  // 2 px a frame, below the swipe speed
    EXPECT_EQ(snap->CurrentPage(), 1) << "the page follows the drag";
    fingers.Release(0);
    driver.Step();
    driver.RunUntil([&] { return !snap->isMoving(); }, 300, "the glide ends");
    EXPECT_FLOAT_EQ(x(), -400);
    EXPECT_THAT(events, ElementsAre("start 0", "page 1", "end 1"));
}

TEST_F(ScrollSnaps, QuickSwipeGoesOnToTheNextPage) {
    Build(4, 400, 1);
    // 100 px is a quarter of a page, and the nearest page would still be 1. The speed of the swipe
    // is what carries the list on to page 2.
    fingers.Drag({450, 250}, {350, 250}, 5);  // 20 px a frame
    driver.RunUntil([&] { return !snap->isMoving(); }, 300, "the glide ends");
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(x(), -800);
    events.clear();
    fingers.Drag({150, 250}, {250, 250}, 5);
    driver.RunUntil([&] { return !snap->isMoving(); }, 300, "the glide ends");
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_THAT(events, ElementsAre("start 2", "page 1", "end 1"));
}

TEST_F(ScrollSnaps, NarrowItemsEndFlushWithTheView) {
    Build(5, 150);  // 750 wide in a 400 view: the last two items cannot reach the first one's place
    // Item 4 starts at 600, but the content can move at most 750 - 400 = 350 before its right edge
    // meets the view's. The current page is still reported as 4.
    snap->GoToScreen(4);
    driver.Step(120);
    EXPECT_FLOAT_EQ(x(), -350);
    EXPECT_EQ(snap->CurrentPage(), 4);
    driver.Step(30);
    EXPECT_FLOAT_EQ(x(), -350) << "in range: the view does not spring back";
}

TEST_F(ScrollSnaps, UpdateLayoutTakesInPagesAddedLater) {
    Build(1, 400);
    MakeRect("added", content, {0, 0, 400, 300});
    // The page was added after Start, so the snap component has to be told before page 1 can be
    // asked for.
    snap->UpdateLayout();
    EXPECT_EQ(snap->ChildObjectsCount(), 2);
    snap->GoToScreen(1);
    driver.Step(120);
    EXPECT_FLOAT_EQ(x(), -400);
}

}  // namespace
}  // namespace engine::testing
