// The wheel carousel: items at fixed angles about the root, turned by a horizontal drag.
#include "utility-library/Scroll/RoundScroll.h"

#include <gtest/gtest.h>

#include "CarouselScene.h"
#include "utility-library/Scroll/Modifiers/ScrollSnappingModifier.h"
#include "utility-library/Scroll/ScrollDirection.h"

namespace OstrelCore::Utils::Scroll::testing {
namespace {

class Wheel : public CarouselScene {
protected:
    // `count` items 30 degrees apart, `before` of them before the current one.
    std::shared_ptr<RoundScrollBehaviour> Make(int count = 7, int before = 3, bool infinite = false,
                                               bool snapping = false) {
        auto* scroll = Build<RoundScroll>(count, [&](BaseScrollConfiguration& c) {
            c._scrollType = ScrollType::Rounded;
            c._distanceObjectsValue = 30;
            c._countObjectsCreatedBeforeCurrent = before;
            c._hideObjectBorderPosition = 45;
            c._clampDragValue = 10;
            c.isScrollInfinite = infinite;
            c.isScrollSnapping = snapping;
            c._snapAnimationDurationClampValue = 0.01f;
        });
        return std::dynamic_pointer_cast<RoundScrollBehaviour>(scroll->GetScrollBehaviour());
    }
    // Reads the world angle about z, reported from 0 up to 360, so an item at −30 gives 330. Tests
    // that need a sign pass it through ScrollDirection::ClampAngle.
    float Reported(int id) { return Item(id).eulerAngles().z; }
};

TEST_F(Wheel, ItemsStandAroundTheRootAndFarOnesAreHidden) {
    Make();
    // Ids 0 to 3 stand at 0 to 90, and the three before the current one, ids 4 to 6, at −90, −60
    // and −30. With the hide border at 45, only the items at 0 and ±30 stay active.
    const float reported[7] = {0, 30, 60, 90, 270, 300, 330};
    const bool active[7] = {true, true, false, false, false, false, true};
    for (int id = 0; id < 7; ++id) {
        EXPECT_NEAR(Reported(id), reported[id], 1e-3f) << "item " << id;
        EXPECT_EQ(Active(id), active[id]) << "item " << id;
    }
}

TEST_F(Wheel, DragTurnsTheRootAgainstThePointerWithinTheBorders) {
    // One world unit of drag turns the root by 10 degrees the other way, from the angle it had at
    // the begin of the drag. For example, −5 units asks for +50 degrees and stops at the border of
    // 30.
    struct Case {
        float rootAtBegin;  // reported degrees
        float dragX;        // world units to the right
        float expected;     // reported degrees
    };
    // Three items at −30, 0 and 30: the root may turn within [−30, 30].
    const Case cases[] = {
        {0, 1, 350},      // −10
        {350, 2.5f, 330},  // 350 reads as −10: −35 is clamped to −30
        {10, 20, 330},    // −190 is not brought back into range: beyond the lower end
        {0, -5, 30},
    };
    auto behaviour = Make(3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rootAtBegin);
        // Set before the begin event, which takes the root's angle as the start of the drag.
        root->SetEulerAngles({0, 0, c.rootAtBegin});
        behaviour->OnBeginScroll({0, 0});
        // The vertical part, 0.7, must have no effect on the angle.
        behaviour->OnContinueScroll({c.dragX, 0.7f});
        EXPECT_NEAR(root->eulerAngles().z, c.expected, 1e-3f);
    }
}

TEST_F(Wheel, OfEquallyNearItemsTheHighestIndexBecomesCurrent) {
    auto behaviour = Make(3, 1);
    // Angles are exact only at 0: with no spacing all three items stand there.
    config->_distanceObjectsValue = 0;
    // Lays the items out again with the spacing just changed.
    behaviour->UpdateContent();
    behaviour->OnPauseScroll(false);
    EXPECT_EQ(behaviour->CurrentIdOfObject(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(Wheel, InfiniteWheelWrapsAnItemPastTheUpperBorderBelowTheLowest) {
    auto behaviour = Make(7, 3, true);
    behaviour->OnBeginScroll({0, 0});
    // Seven items 30 degrees apart fill 210 degrees, hence borders at ±105. Item 3 goes from 106
    // to 106 − 210 = −104, while item 4 simply turns from −90 to −74.
    behaviour->OnContinueScroll({-1.6f, 0});  // +16 degrees: item 3 at 106, past the border at 105
    EXPECT_NEAR(ScrollDirection::ClampAngle(Reported(3)), -104, 1e-3f);
    EXPECT_NEAR(ScrollDirection::ClampAngle(Reported(4)), -74, 1e-3f);
    // The pointer stays at the same place and the drag is measured from its begin, so these events
    // add no turn. An item that wrapped must not wrap back.
    for (int event = 0; event < 3; ++event) behaviour->OnContinueScroll({-1.6f, 0});
    EXPECT_NEAR(ScrollDirection::ClampAngle(Reported(3)), -104, 1e-3f) << "it stays there";
}

TEST_F(Wheel, AnInfiniteWheelWithMoreItemsBeforeTheCurrentOneHoldsStill) {
    auto behaviour = Make(5, 3, true);  // items at −90 … 30: the borders are ±75
    behaviour->OnBeginScroll({0, 0});
    // The first event may still wrap: item 2 goes from −90 to −90 + 150 = 60. The events after it
    // must change nothing.
    behaviour->OnContinueScroll({0, 0});
    std::vector<float> settled;
    for (int id = 0; id < 5; ++id) settled.push_back(ScrollDirection::ClampAngle(Reported(id)));
    EXPECT_NEAR(settled[2], 60, 1e-3f) << "item 2, at −90, wrapped once";
    for (int event = 0; event < 3; ++event) behaviour->OnContinueScroll({0, 0});
    for (int id = 0; id < 5; ++id)
        EXPECT_NEAR(ScrollDirection::ClampAngle(Reported(id)), settled[id], 1e-3f) << "item " << id;
}

TEST_F(Wheel, ReleaseCoastsOnInTheDragsDirection) {
    for (float dragX : {1.0f, -1.0f}) {
        SCOPED_TRACE(dragX);
        views.clear();
        auto behaviour = Make();
        behaviour->OnBeginScroll({0, 0});
        // Lets time pass between begin and release, since the coast comes from travel over elapsed
        // time.
        driver.Step(10);
        behaviour->OnContinueScroll({dragX, 0});  // ∓10 degrees
        const float released = ScrollDirection::ClampAngle(root->eulerAngles().z);
        behaviour->OnEndScroll({0, 0});
        driver.Step(3);
        // The wheel turns against the pointer, so the change of angle and `dragX` have opposite
        // signs and their product is negative for both directions.
        EXPECT_LT((ScrollDirection::ClampAngle(root->eulerAngles().z) - released) * dragX, 0.0f);
        // Removes this carousel at once, before the next round builds its own.
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(Wheel, PauseStopsTheTurnAndTheDragGoesOnFromWhereTheRootStands) {
    auto behaviour = Make();
    behaviour->OnBeginScroll({0, 0});
    behaviour->ScrollContentToTargetById(2, 1.0f, engine::Ease::Linear, nullptr);
    // Half of the one-second move: the root is on its way from 0 to −60, which brings item 2 to
    // zero, and stands near −30.
    driver.Step(30);
    behaviour->OnPauseScroll(true);
    EXPECT_FALSE(behaviour->moveTween().IsActive());
    const float paused = ScrollDirection::ClampAngle(root->eulerAngles().z);
    EXPECT_LT(paused, -10.0f);
    driver.Step(10);
    EXPECT_NEAR(ScrollDirection::ClampAngle(root->eulerAngles().z), paused, 1e-3f);
    // The pointer still counts from {0, 0}, but the root's starting angle is now the paused one:
    // −0.1 units adds 1 degree to it.
    behaviour->OnContinueScroll({-0.1f, 0});
    EXPECT_NEAR(ScrollDirection::ClampAngle(root->eulerAngles().z), paused + 1, 1e-3f);
}

TEST_F(Wheel, ADragBeginStopsTheSnapWhichTakesTimeOnEitherSide) {
    for (float at : {10.0f, -10.0f}) {
        SCOPED_TRACE(at);
        views.clear();
        auto behaviour = Make(7, 3, false, true);
        root->SetEulerAngles({0, 0, at});
        behaviour->OnPauseScroll(false);  // snaps item 0 back from `at` degrees
        auto* snapping = dynamic_cast<ScrollSnappingModifier*>(behaviour->snappingModifier());
        ASSERT_TRUE(snapping->moveTween().IsActive());
        // 10 degrees × 0.01 s per degree. The distance counts without its sign, so −10 degrees
        // takes as long as +10.
        EXPECT_FLOAT_EQ(snapping->moveTween().Duration(), 0.1f);
        // Two frames of a snap that lasts about six, so the begin event meets it halfway.
        driver.Step(2);
        behaviour->OnBeginScroll({0, 0});
        EXPECT_FALSE(snapping->moveTween().IsActive());
        const float held = root->eulerAngles().z;
        driver.Step(10);
        EXPECT_FLOAT_EQ(root->eulerAngles().z, held);
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(Wheel, AnItemDestroyedElsewhereLeavesTheWheelAtTheNextDrag) {
    auto behaviour = Make(7, 3, true, true);
    engine::Object::Destroy(views[4]->gameObject());
    // Destroy takes effect with the frame, so the item is gone before the drag begins. From here
    // on `views[4]` must not be used.
    driver.Step();
    behaviour->OnBeginScroll({0, 0});
    behaviour->OnContinueScroll({-1, 0});
    behaviour->OnEndScroll({0, 0});
    driver.RunFor(1.0f);
    EXPECT_EQ(behaviour->contentViews().size(), 6u);
    // Looks the item up in the behaviour's own list, because with one item gone its indices no
    // longer match those of `views`.
    EXPECT_NEAR(ScrollDirection::ClampAngle(behaviour->childObjects()[behaviour->CurrentIdOfObject()]->eulerAngles().z),
                0, 1e-2f);
}

TEST_F(Wheel, ReleaseCoastsAndSnapsTheNearestItemOntoZero) {
    auto behaviour = Make(7, 3, false, true);
    behaviour->OnBeginScroll({0, 0});
    driver.Step(10);
    behaviour->OnContinueScroll({-2.6f, 0});  // +26 degrees, then a short coast
    behaviour->OnEndScroll({0, 0});
    driver.RunFor(3.0f);
    const int current = behaviour->CurrentIdOfObject();
    // At +26 degrees item 6 stands at −4 and item 0 at 26. The coast adds a little more, so the
    // test asks only that the current item has changed.
    EXPECT_NE(current, 0);
    EXPECT_NEAR(ScrollDirection::ClampAngle(Reported(current)), 0, 1e-2f);
    // One announcement for the whole drag, coast and snap.
    EXPECT_EQ(changes, std::vector<int>{current});
}

TEST_F(Wheel, ScrollingToAnItemTurnsItOntoZero) {
    auto behaviour = Make();
    bool completed = false;
    // Item 5 stands at −60, so the root has to turn by +60, inside its border of 90.
    behaviour->ScrollContentToTargetById(5, 0.5f, engine::Ease::Linear, [&] { completed = true; });
    driver.RunFor(0.6f);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(ScrollDirection::ClampAngle(Reported(5)), 0, 1e-2f);
    EXPECT_EQ(behaviour->CurrentIdOfObject(), 5);
}

}  // namespace
}  // namespace OstrelCore::Utils::Scroll::testing
