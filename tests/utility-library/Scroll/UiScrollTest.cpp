// The paged list on a UI scroll view: current item, wrapping and settling.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "utility-library/Scroll/UiInfiniteScroll.h"
#include "utility-library/Scroll/UiScrollBase.h"
#include "utility-library/Scroll/UiSnapScroll.h"

namespace OstrelCore::Utils::Scroll::testing {
namespace {

using engine::RectTransform;
using engine::Vector2;

// A 200 × 300 view centred on the screen (its origin at its centre), over a
// horizontal strip of items 200 apart: at rest item i stands at x = 200 i in
// the view, so item 0 is at the origin and the strip's left end at the view's.
class PagedList : public ::testing::Test {
protected:
    // Declared before the touch driver, which is constructed from it; members are initialised in
    // the order of their declaration.
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    engine::ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    UiScrollBase* list = nullptr;
    UiSnapScroll* snap = nullptr;
    // The index is the item's id. Build appends without clearing, so a test that builds a second
    // list and then measures it with InView has to clear this first, or it would measure the items
    // of the earlier list.
    std::vector<RectTransform*> items;

    // Assembles the whole hierarchy with the list object inactive, so the components wake together
    // at the end with their fields and the content already set. beforeWaking runs last before that
    // moment, for components a test wants present when the list wakes.
    void Build(int count, bool snapping, bool wrapping, float startX = 0, bool autoCorrect = false,
               const std::function<void()>& beforeWaking = {}) {
        engine::GameObject* canvas = engine::GameObject::Create<RectTransform>("ui");
        canvas->AddComponent<engine::Canvas>()->UpdateRootRect();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* object = engine::GameObject::Create<RectTransform>("list", canvas->transform());
        object->SetActive(false);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::zero);
        rect->SetSizeDelta({200, 300});
        rect->SetAnchoredPosition({960, 540});
        // Together with the raycaster on the canvas this gives simulated touches a graphic to hit.
        object->AddComponent<engine::Image>();
        view = object->AddComponent<engine::ScrollRect>();
        view->vertical = false;
        content = static_cast<RectTransform*>(engine::GameObject::Create<RectTransform>("content", rect)->transform());
        content->SetSizeDelta({200.0f * count, 300});
        // Puts the content's pivot at the centre of item 0: for five items it is 0.1 of 1000, or
        // 100 from the left end. Content at x = 0 then shows item 0 at the view's origin. An empty
        // list takes the middle, which avoids the division by zero.
        content->SetPivot({count ? 0.5f / count : 0.5f, 0.5f});
        content->SetAnchoredPosition({startX, 0});
        for (int i = 0; i < count; ++i) {
            auto* item = static_cast<RectTransform*>(
                engine::GameObject::Create<RectTransform>("item " + std::to_string(i), content)->transform());
            item->SetSizeDelta({200, 300});
            // Positions count from the content's centre: five items stand at −400, −200, 0, 200
            // and 400, and −400 is where the pivot lies.
            item->SetAnchoredPosition({200.0f * i - 100.0f * (count - 1), 0});
            items.push_back(item);
        }
        view->content = content;
        if (wrapping) object->AddComponent<UiInfiniteScroll>();
        if (snapping) {
            snap = object->AddComponent<UiSnapScroll>();
            snap->_autoCorrectOnInit = autoCorrect;
        }
        list = object->AddComponent<UiScrollBase>();
        list->_offset = 200;
        if (beforeWaking) beforeWaking();
        object->SetActive(true);
        driver.Step(2);  // the view starts; it reports values once the content moves
    }

    float InView(int id) { return view->transform()->InverseTransformPoint(items[id]->position()).x; }
    // The step after the move lets the view notice it and report a value change, which is what the
    // list reacts to.
    void ScrollTo(float x) {
        content->SetAnchoredPosition({x, 0});
        driver.Step();
    }
    // Hands the end of a drag straight to the list, without touches. The velocity goes in first
    // because the choice between settling and waiting depends on it.
    void Release(float velocity) {
        view->SetVelocity({velocity, 0});
        engine::PointerEventData data;
        list->OnEndDrag(data);
    }
};

TEST_F(PagedList, EdgesAreTakenOnceAtTheFirstValueChange) {
    Build(5, false, false);
    list->SetOffset(0);
    list->SetOffset(-20);
    EXPECT_FLOAT_EQ(list->Offset(), 200);
    ScrollTo(-10);
    // Five items at an offset of 200 make 1000 of content, and half of that is 500. The refused
    // offsets 0 and −20 have left 200 in force, and the later 300 no longer changes the edge.
    EXPECT_FLOAT_EQ(list->DisableEdge(), 500);
    EXPECT_FLOAT_EQ(list->DistanceEdge(), 1000);
    list->SetOffset(300);
    ScrollTo(-20);
    EXPECT_FLOAT_EQ(list->DisableEdge(), 500);
}

TEST_F(PagedList, TheItemWithinHalfAnOffsetOfTheOriginIsCurrent) {
    Build(5, false, false);
    // At −390 item 2 stands at 10. At −290 item 1 is at −90 and item 2 at 110. At −300 they are at
    // −100 and 100, so the limit of 100 itself is outside. At −710 item 4 is at 90. The order
    // matters, since −300 keeps what −290 chose.
    const std::pair<float, int> steps[] = {{-390, 2}, {-290, 1}, {-300, 1}, {-710, 4}};  // −300: none within, 1 stays
    for (auto [x, current] : steps) {
        ScrollTo(x);
        EXPECT_EQ(list->CurrentId(), current) << "content at " << x;
    }
}

TEST_F(PagedList, IdsWrapOnlyWithWrapping) {
    struct Case {
        bool wrapping;
        int expected[4];  // GetId of −1, 5, −6, 2
    };
    // Without wrapping an id is clamped to 0..4; with it, 5 comes round to 0, and −6 ends on 4
    // just as −1 does.
    const Case cases[] = {{false, {0, 4, 0, 2}}, {true, {4, 0, 4, 2}}};
    for (const Case& c : cases) {
        Build(5, false, c.wrapping);
        const int counts[] = {-1, 5, -6, 2};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(list->GetId(counts[i]), c.expected[i]) << counts[i];
    }
}

TEST_F(PagedList, WrappingMovesAnItemPastHalfTheContentToTheOtherEnd) {
    Build(5, false, true);
    ScrollTo(-290);  // item 4 at 510
    // 510 is past the edge of 500, so the item moves back by the full 1000 to −490, while item 0
    // at −290 stays.
    EXPECT_FLOAT_EQ(InView(4), -490);
    EXPECT_FLOAT_EQ(InView(0), -290);
    EXPECT_EQ(view->movementType, engine::ScrollRect::MovementType::Unrestricted);
}

TEST_F(PagedList, WrappingTurnsOffTheContentsLayoutAtTheFirstValueChange) {
    for (bool wrapping : {false, true}) {
        engine::HorizontalLayoutGroup* layout = nullptr;
        engine::ContentSizeFitter* fitter = nullptr;
        // The lambda runs inside Build, so both pointers are set before they are read below. An
        // active layout would put items back in their row after wrapping had moved them.
        Build(5, false, wrapping, 0, false, [&] {
            layout = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
            fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
        });
        ScrollTo(-10);
        EXPECT_EQ(layout->enabled(), !wrapping);
        EXPECT_EQ(fitter->enabled(), !wrapping);
        items.clear();
    }
}

TEST_F(PagedList, AFlingMovesOneItemAndOtherReleasesWaitForTheViewToSlow) {
    struct Case {
        bool wrapping;
        int current;
        float velocity;
        int settlesOn;
    };
    // A positive velocity carries the content right and brings the previous item in: from 2 to 1,
    // and from 0 to 4 only with wrapping. At 1000 the release is no fling and the list returns to
    // the current item.
    const Case flings[] = {
        {false, 2, 3000, 1}, {false, 2, -3000, 3}, {false, 0, 3000, 0}, {true, 0, 3000, 4}, {false, 2, 1000, 2},
    };
    for (const Case& c : flings) {
        SCOPED_TRACE(c.velocity);
        Build(5, true, c.wrapping, -200.0f * c.current);
        // Set by hand because the content has not moved since waking, so no value change has told
        // the list which item is at the origin.
        list->SetCurrentId(c.current);
        Release(c.velocity);
        driver.RunFor(0.5f);
        EXPECT_NEAR(InView(c.settlesOn), 0, 0.01f);
        EXPECT_FALSE(snap->IsWaitingForLowVelocity());
        items.clear();
    }
}

TEST_F(PagedList, AReleaseAtTheUpperThresholdCoastsUntilSlowThenSettles) {
    // With wrapping the view's movement is unrestricted, so the coasting ends by slowing down and
    // not at an end of the strip.
    Build(5, true, true);
    Release(5000);
    driver.Step();
    EXPECT_TRUE(snap->IsWaitingForLowVelocity());
    EXPECT_FALSE(snap->settlingTween().IsActive());
    ASSERT_TRUE(driver.RunUntil([&] { return !snap->IsWaitingForLowVelocity(); }, 120));
    EXPECT_LE(std::fabs(view->velocity().x), 1000.0f);
    driver.RunFor(0.5f);
    // Where the coasting ends is not fixed in advance, so the item is asked for only after
    // settling.
    EXPECT_NEAR(InView(list->CurrentId()), 0, 0.01f);
}

TEST_F(PagedList, ASlowDragSettlesOnTheNearestItem) {
    Build(5, true, false);
    // With the content near −120, item 1 stands at 80, within half the offset of 100, and item 0
    // at −120 is outside it.
    fingers.Drag({960, 540}, {830, 540}, 10);  // the content follows 120 of the 130 pixels
    driver.RunFor(0.6f);
    EXPECT_EQ(list->CurrentId(), 1);
    EXPECT_NEAR(InView(1), 0, 0.01f);
}

TEST_F(PagedList, AutoCorrectionSettlesOnTheFirstItemAfterInitialisation) {
    Build(5, true, false, -150, true);
    driver.RunFor(0.15f);
    // The correction has not begun yet at this point. When it does, it goes to item 0 although
    // item 1 at 50 is nearer, since no value change has moved the current id from its start.
    EXPECT_NEAR(InView(0), -150, 0.01f);
    driver.RunFor(0.6f);
    EXPECT_NEAR(InView(0), 0, 0.01f);
}

TEST_F(PagedList, AnEmptyListHasNothingToSettleOn) {
    Build(0, true, true);
    ScrollTo(-50);
    // Each call here could look up an item or take a remainder by the item count, and with a count
    // of zero neither is possible.
    snap->GoPage(3);
    Release(3000);
    driver.Step(3);
    EXPECT_EQ(list->CurrentId(), 0);
    EXPECT_EQ(list->GetId(-7), 0);
}

TEST_F(PagedList, ADragBeginStopsTheSettlingAndTheWaitForTheViewToSlow) {
    Build(5, true, false);
    snap->GoPage(3);
    driver.Step(5);
    engine::PointerEventData data;
    list->OnBeginDrag(data);
    EXPECT_FALSE(snap->settlingTween().IsActive());
    const float held = InView(3);
    driver.RunFor(0.5f);
    // Exact equality shows that nothing moves the content any more; the view has no velocity of
    // its own here, since GoPage moves by the tween.
    EXPECT_FLOAT_EQ(InView(3), held);

    Release(5000);
    driver.Step();
    // Asserted first, because the check after the drag begin would prove nothing if no wait had
    // started.
    ASSERT_TRUE(snap->IsWaitingForLowVelocity());
    list->OnBeginDrag(data);
    EXPECT_FALSE(snap->IsWaitingForLowVelocity());
}

TEST_F(PagedList, DestroyingTheSnapStopsTheSettling) {
    Build(5, true, false);
    snap->GoPage(3);
    driver.Step(5);
    engine::Object::Destroy(snap);
    // Gives a destruction deferred to the end of the frame time to happen before the resting
    // position is read.
    driver.Step();
    const float stopped = InView(3);
    driver.RunFor(0.5f);
    EXPECT_FLOAT_EQ(InView(3), stopped);
    // Item 3 starts at 600 and heads for 0, so a position above 1 shows that the tween was cut
    // short and had not simply finished.
    EXPECT_GT(stopped, 1.0f);
}

}  // namespace
}  // namespace OstrelCore::Utils::Scroll::testing
