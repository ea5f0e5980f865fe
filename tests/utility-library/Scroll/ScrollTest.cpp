// The linear carousel on the frame loop: layout, drag, inertia, settling and
// its modifiers.
#include "utility-library/Scroll/Scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CarouselScene.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "utility-library/Scroll/ContentHolder.h"
#include "utility-library/Scroll/ContentView.h"
#include "utility-library/Scroll/Modifiers/ScrollInfiniteModifier.h"
#include "utility-library/Scroll/Modifiers/ScrollResizingModifier.h"
#include "utility-library/Scroll/Modifiers/ScrollSnappingModifier.h"

namespace OstrelCore::Utils::Scroll::testing {
namespace {

class LinearCarousel : public CarouselScene {
protected:
    // Seven items, three before the current one, spacing 5, hidden from 10 on.
    Scroll* Seven(bool infinite = false, bool snapping = false, bool resizing = false) {
        // Only the three switches are set here; the count before the current item, the spacing and
        // the hiding distance are the configuration's own defaults.
        return Build<Scroll>(7, [&](BaseScrollConfiguration& c) {
            c.isScrollInfinite = infinite;
            c.isScrollSnapping = snapping;
            c.isScrollShouldResizing = resizing;
        });
    }
    // Drags the root along x by `by` world units (a press, one move, no release).
    void DragBy(IScrollBehaviour& behaviour, float by) {
        // No frame passes between the two events. Each call starts a new drag from where the root
        // stands, so successive calls add up, apart from the clamp.
        behaviour.OnBeginScroll({0, 0});
        behaviour.OnContinueScroll({by, 0});
    }
    // World position, so it includes the movement of the root.
    float X(int id) { return Item(id).position().x; }
};

TEST_F(LinearCarousel, LaysOutItemsAroundTheCurrentOneAndHidesFarOnes) {
    struct Case {
        int current;
        float expectedX[7];  // by item id
        bool expectedActive[7];
    };
    // Ids run on from the current one and wrap round. With current 2, ids 3, 4 and 5 stand at 5,
    // 10 and 15, and ids 6, 0 and 1 at −15, −10 and −5. An item exactly 10 away is already hidden.
    const Case cases[] = {
        {0, {0, 5, 10, 15, -15, -10, -5}, {true, true, false, false, false, false, true}},
        {2, {-10, -5, 0, 5, 10, 15, -15}, {false, true, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        views.clear();
        // Without self-initialization the current id can be set first; Initialize then lays the
        // row out around it.
        Scroll* scroll = Build<Scroll>(7, [](BaseScrollConfiguration& config) { config._selfInitialize = false; });
        scroll->GetScrollBehaviour()->SetCurrentIdOfObject(c.current);
        scroll->Initialize();
        auto behaviour = Behaviour(scroll);
        for (int id = 0; id < 7; ++id) {
            EXPECT_EQ(views[id]->id, id);
            EXPECT_FLOAT_EQ(X(id), c.expectedX[id]) << "item " << id;
            EXPECT_EQ(Active(id), c.expectedActive[id]) << "item " << id;
        }
        EXPECT_EQ(views[c.current]->centered, 1);
        EXPECT_FLOAT_EQ(behaviour->minBorder(), -15);
        EXPECT_FLOAT_EQ(behaviour->maxBorder(), 15);
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(LinearCarousel, WithoutWrappingTheRootStaysWithinTheBorders) {
    auto behaviour = Behaviour(Seven());
    DragBy(*behaviour, 40);
    EXPECT_FLOAT_EQ(root->position().x, 15);
    // Starts from 15, so the drag asks for 15 − 40 = −25 and is held at −15.
    DragBy(*behaviour, -40);
    EXPECT_FLOAT_EQ(root->position().x, -15);
    EXPECT_FLOAT_EQ(X(3), 0);  // the last item on the centre
}

TEST_F(LinearCarousel, SettlingPicksTheNearestItemAndAnnouncesOnlyChanges) {
    auto behaviour = Behaviour(Seven());
    auto& pause = dynamic_cast<IPauseScrollBehaviour&>(*behaviour);
    // Items 1 and 2 equally near: the lower index wins.
    root->SetPosition({-7.5f, 0, 0});
    pause.OnPauseScroll(false);
    EXPECT_EQ(behaviour->CurrentIdOfObject(), 1);
    EXPECT_EQ(views[1]->centered, 1);
    for (RecordingView* view : views) EXPECT_EQ(view->ended, 1) << "every item hears the end of the move";
    // Settling again on the same item announces nothing.
    pause.OnPauseScroll(false);
    // Both settles together leave one entry, the change from 0 to 1.
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(LinearCarousel, ReleaseCoastsByTheCappedInertia) {
    struct Case {
        float travel;
        float seconds;  // of coasting
        float coasted;  // sign of the coast
    };
    // 2 units in 0.5 s × 0.5 × 1/60 s: 0.0333 per frame for 0.0333 × 30 s; far more is capped at 1.
    const Case cases[] = {{2, 1.0f, 1}, {4.8f, 2.4f, 1}, {200, 30, 1}, {-200, 30, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.travel);
        views.clear();
        auto behaviour = Behaviour(Build<Scroll>(7, [](BaseScrollConfiguration& config) {
            config._clampSpeedValue = 0.5f;
            config._inertiaRestriction = 1;
            config._clampInertiaDelayValue = 30;
            // The inertia is taken from the pointer's travel and not from the root's: 2 units move
            // the root by only 0.02, yet the coast still lasts 1 s.
            config._clampDragValue = 0.01f;  // keeps the drag itself short
            config.isScrollInfinite = true;
        }));
        behaviour->OnBeginScroll({0, 0});
        // Thirty frames, the 0.5 s the expected durations are worked out from.
        driver.Step(30);
        behaviour->OnContinueScroll({c.travel, 0});
        float released = root->position().x;
        // The release point is far from the last drag point on purpose: duration and direction
        // must come from the drag events alone.
        behaviour->OnEndScroll({99, 99});
        EXPECT_NEAR(behaviour->moveTween().Duration(), c.seconds, 1e-3f);
        driver.Step(2);
        // Multiplying by the sign lets one check serve both directions.
        EXPECT_GT((root->position().x - released) * c.coasted, 0.0f);
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(LinearCarousel, AReleaseWithoutElapsedTimeDoesNotCoast) {
    auto behaviour = Behaviour(Seven());
    // In floating point these quotients are not a number and infinity. Neither may reach the
    // coast, so the duration has to be 0 and the root has to stay where it was let go.
    for (float travel : {0.0f, 3.0f}) {  // 0 / 0 and 3 / 0
        SCOPED_TRACE(travel);
        DragBy(*behaviour, travel);
        float released = root->position().x;
        behaviour->OnEndScroll({0, 0});
        EXPECT_FLOAT_EQ(behaviour->moveTween().Duration(), 0.0f);
        driver.Step(3);
        EXPECT_FLOAT_EQ(root->position().x, released);
    }
}

TEST_F(LinearCarousel, InfiniteRowWrapsItemsPastEitherEnd) {
    struct Case {
        float by;
        int wrapped;
        float to;
    };
    // The borders are ±17.5 (seven items of 5): 18 → −17; −18 → 17.
    const Case cases[] = {{3, 3, -17}, {-3, 4, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        views.clear();
        auto behaviour = Behaviour(Seven(true));
        // Going right, item 3 leaves at 18 and comes back 35 lower, the length of the whole row;
        // going left, item 4 does the reverse.
        DragBy(*behaviour, c.by);
        EXPECT_FLOAT_EQ(X(c.wrapped), c.to);
        for (int id = 0; id < 7; ++id)
            if (id != c.wrapped) {
                // The farthest of the others stands 13 from the centre, so a second item wrapped
                // by mistake would show here.
                EXPECT_LT(std::fabs(X(id)), 16.0f) << "item " << id;
            }
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(LinearCarousel, ItemsExactlyOnTheBordersStayPut) {
    for (float by : {2.5f, -2.5f}) {
        views.clear();
        auto behaviour = Behaviour(Seven(true));
        // Puts item 3 exactly on 17.5, or item 4 on −17.5. Wrapping must need more than the
        // border: otherwise an item on it would land on the opposite border and could jump back at
        // the next event.
        DragBy(*behaviour, by);
        EXPECT_FLOAT_EQ(X(3), 15 + by);
        EXPECT_FLOAT_EQ(X(4), -15 + by);
        engine::Object::DestroyImmediate(carousel);
    }
}

// Whatever the split of items around the current one and wherever the row
// stands, content events with no movement leave every item where it is, and
// the row stays one unbroken line with the current item where the drag put it.
TEST_F(LinearCarousel, AnInfiniteRowAtRestHoldsStillForAnySplitAroundTheCurrentItem) {
    struct Case {
        int count;
        int before;
        float by;
    };
    // In {5, 3, 1.5} the borders are ±12.5 and item 2, at −13.5, wraps to 11.5. In {6, 3, 0} item
    // 3 lies exactly on the border of −15 and stays.
    const Case cases[] = {{4, 3, 0}, {5, 3, 0}, {6, 3, 0}, {7, 3, 0}, {6, 1, 0},
                          {5, 3, 1.5f}, {7, 3, 1}, {7, 3, -4}, {4, 0, -2}, {2, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " items, " << c.before << " before, moved " << c.by);
        views.clear();
        auto behaviour = Behaviour(Build<Scroll>(c.count, [&](BaseScrollConfiguration& config) {
            config.isScrollInfinite = true;
            config._countObjectsCreatedBeforeCurrent = c.before;
        }));
        // This drag does any wrapping that is due; the positions read after it are the ones that
        // must hold.
        DragBy(*behaviour, c.by);
        std::vector<float> settled;
        for (int id = 0; id < c.count; ++id) settled.push_back(X(id));
        for (int event = 0; event < 3; ++event) {
            // Same pointer position as before, so the root does not move, though the wrapping is
            // checked again.
            behaviour->OnContinueScroll({c.by, 0});
            for (int id = 0; id < c.count; ++id) EXPECT_FLOAT_EQ(X(id), settled[id]) << "item " << id;
        }
        // Item 0 is the current one and never far enough out to wrap in these cases, so it shows
        // the drag's distance directly.
        EXPECT_FLOAT_EQ(X(0), c.by);
        // Wrapping changes the order of ids along the row, so neighbours are compared by position.
        // A gap of 5 throughout rules out both holes and two items in one place.
        std::sort(settled.begin(), settled.end());
        for (std::size_t i = 1; i < settled.size(); ++i) EXPECT_FLOAT_EQ(settled[i] - settled[i - 1], 5);
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(LinearCarousel, MoreItemsBeforeTheCurrentOneThanTheRowHoldsStillCentreIt) {
    struct Case {
        int count;
        int before;
        float expectedX[3];  // by item id
    };
    // The count before the current item is held between 0 and one less than the number of items: 3
    // and 5 both act as 2 for three items, and −1 acts as 0.
    const Case cases[] = {{3, 3, {0, -10, -5}}, {3, 5, {0, -10, -5}}, {2, -1, {0, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " items, " << c.before << " before");
        views.clear();
        auto behaviour = Behaviour(Build<Scroll>(
            c.count, [&](BaseScrollConfiguration& config) { config._countObjectsCreatedBeforeCurrent = c.before; }));
        for (int id = 0; id < c.count; ++id) EXPECT_FLOAT_EQ(X(id), c.expectedX[id]) << "item " << id;
        EXPECT_EQ(views[0]->centered, 1);
        // A drag of zero length still applies the clamp, so borders that left out the root's
        // resting place would move it here.
        DragBy(*behaviour, 0);
        EXPECT_FLOAT_EQ(root->position().x, 0) << "the first drag does not jump";
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(LinearCarousel, TurningWrappingOffAtRunTimeBringsTheClampBack) {
    auto behaviour = Behaviour(Seven(true));
    DragBy(*behaviour, 40);
    // While wrapping is on the root has no limit; with the clamp it would have stopped at 15.
    EXPECT_FLOAT_EQ(root->position().x, 40);
    ASSERT_NE(behaviour->infiniteModifier(), nullptr);

    config->isScrollInfinite = false;
    // The switch is read when a drag begins, so that is when the modifier goes away.
    behaviour->OnBeginScroll({0, 0});
    EXPECT_EQ(behaviour->infiniteModifier(), nullptr);
    // Asks for 40 + 50 = 90, which the clamp must cut short.
    behaviour->OnContinueScroll({50, 0});
    // The borders were taken again from the row as it stands: the root stops there.
    EXPECT_LT(root->position().x, 90.0f);
    EXPECT_FLOAT_EQ(root->position().x, -behaviour->minBorder());
    EXPECT_FLOAT_EQ(std::fabs(X(0) - X(1)), 5);
}

TEST(ScrollResizingModifier, ScaleShrinksWithTheDistanceFromTheCentre) {
    ScrollResizingModifier resizing;
    resizing.SetDistanceBetweenObjects(5);
    resizing.SetObjectSize(0.6f, 1.0f);
    // With these settings the scale falls by 0.12 per unit on either side: 1 − 0.12 × 2.5 = 0.7.
    // It reaches the lower limit of 0.6 at 10/3 units and stays there.
    const std::pair<float, float> cases[] = {{0, 1}, {1, 0.88f}, {-2.5f, 0.7f}, {10.0f / 3, 0.6f}, {12, 0.6f}};
    for (auto [position, scale] : cases) EXPECT_NEAR(resizing.GetCurrentScaleByPosition(position).x, scale, 1e-5f);
}

TEST_F(LinearCarousel, ResizingScalesItemsAndTurningItOffRestoresTheirSize) {
    auto behaviour = Behaviour(Seven(false, false, true));
    EXPECT_FLOAT_EQ(Item(0).localScale().x, 1);
    // At 5 units the slope alone would give 0.4, so the lower limit applies.
    EXPECT_FLOAT_EQ(Item(1).localScale().x, 0.6f);
    DragBy(*behaviour, -1);
    EXPECT_NEAR(Item(0).localScale().x, 0.88f, 1e-5f);

    config->isScrollShouldResizing = false;
    // As with wrapping, the changed switch takes effect at the begin of the next drag, and each
    // item must get its full size back, hidden ones included.
    behaviour->OnBeginScroll({0, 0});
    for (int id = 0; id < 7; ++id) EXPECT_FLOAT_EQ(Item(id).localScale().x, 1) << "item " << id;
}

TEST_F(LinearCarousel, SnapTakesTimeByDistanceAndAlwaysReportsItsEnd) {
    engine::Transform* snapRoot = engine::GameObject::Create("snap root")->transform();
    engine::Transform* far = engine::GameObject::Create("far", snapRoot)->transform();
    engine::Transform* centre = engine::GameObject::Create("centre", snapRoot)->transform();
    engine::Transform* left = engine::GameObject::Create("left", snapRoot)->transform();
    far->SetPosition({7.5f, 0, 0});
    left->SetPosition({-2.5f, 0, 0});
    ScrollSnappingModifier snapping;
    snapping.SetSnappingModifierParameters(snapRoot, 0.1f, engine::Ease::Linear);
    // SnappingContent takes an index into this list: 0 is `far`, 2 is `left`.
    snapping.SetScrollingObjects({far, centre, left});

    snapping.SnappingContent(2, nullptr);
    // 2.5 units × 0.1 s per unit. A signed distance would give a negative time for items on the
    // left.
    EXPECT_FLOAT_EQ(snapping.moveTween().Duration(), 0.25f) << "an item on the left takes time too";
    snapping.OnStartScroll();

    int updates = 0;
    snapping.SnappingContent(0, [&] { ++updates; });
    EXPECT_FLOAT_EQ(snapping.moveTween().Duration(), 0.75f);
    // Runs a little beyond the 0.75 s of the snap, which is about 45 frames. More than 40 updates
    // means the callback comes with the frames of the motion and not just at its end.
    driver.RunFor(0.8f);
    EXPECT_NEAR(far->position().x, 0, 1e-4f);
    EXPECT_GT(updates, 40);

    updates = 0;
    snapping.SnappingContent(0, [&] { ++updates; });  // now on the centre
    EXPECT_FLOAT_EQ(snapping.moveTween().Duration(), 0.0f);
    driver.Step(2);
    // Even a snap over no distance has to call back, or code that waits for the update would not
    // go on.
    EXPECT_GE(updates, 1);
}

TEST_F(LinearCarousel, SnappingSettlesTheCurrentItemOnTheCentreAfterADrag) {
    Scroll* scroll = Build<Scroll>(7, [](BaseScrollConfiguration& config) {
        config.isScrollSnapping = true;
        config._snapAnimationDurationClampValue = 0.1f;
        config._clampSpeedValue = 0.0001f;  // next to no coasting
    });
    // A real finger from the centre 6.2 units to the left (the drag counts from
    // where it began, 0.1 further on): item 1 is nearest when it lets go.
    fingers.DragWorld({0, 0, 0}, {-6.2f, 0, 0}, 10);
    driver.RunFor(2.0f);
    EXPECT_EQ(Behaviour(scroll)->CurrentIdOfObject(), 1);
    EXPECT_NEAR(X(1), 0, 1e-4f);
    EXPECT_EQ(changes, std::vector<int>{1});
    // Drag, release and snap together centre the item once.
    EXPECT_EQ(views[1]->centered, 1);
    EXPECT_GE(views[0]->started, 1);
}

TEST_F(LinearCarousel, SnappingUsesTheConfiguredEase) {
    const std::pair<engine::Ease, float> cases[] = {{engine::Ease::Linear, 0.5f}, {engine::Ease::InQuad, 0.25f}};
    for (auto [ease, share] : cases) {
        views.clear();
        // The init-capture is needed because a structured binding cannot be captured by name
        // before C++20.
        auto behaviour = Behaviour(Build<Scroll>(7, [ease = ease](BaseScrollConfiguration& config) {
            config.isScrollSnapping = true;
            config._snapAnimationDurationClampValue = 0.1f;
            config._animationCurveEase = ease;
        }));
        root->SetPosition({-4, 0, 0});  // item 1 one unit from the centre: a snap of 0.1 s
        dynamic_cast<IPauseScrollBehaviour&>(*behaviour).OnPauseScroll(false);
        // Three of the snap's six frames, so half of its time: the linear ease has covered 0.5 of
        // the unit and the quadratic one 0.5 × 0.5 = 0.25.
        driver.Step(3);
        EXPECT_NEAR(root->position().x, -4 - share, 1e-3f) << static_cast<int>(ease);
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(LinearCarousel, ScrollingToAnItemBringsItToTheOriginOnEveryAxis) {
    auto behaviour = Behaviour(Seven());
    // Puts item 2 at (10, 2, 3), so the move has a distance to cover on each axis and not just
    // along the row.
    root->SetPosition({0, 2, 3});
    bool completed = false;
    // Calls the callback the carousel gave to this view, so the path from a tap to the move is
    // tested too.
    views[2]->tap(2, 0.5f, engine::Ease::Linear, [&] { completed = true; });
    driver.RunFor(0.6f);
    EXPECT_TRUE(completed);
    engine::Vector3 item = Item(2).position();
    EXPECT_NEAR(item.x, 0, 1e-4f);
    EXPECT_NEAR(item.y, 0, 1e-4f);
    EXPECT_NEAR(item.z, 0, 1e-4f);
    EXPECT_EQ(behaviour->CurrentIdOfObject(), 2);
    for (RecordingView* view : views) {
        EXPECT_EQ(view->started, 1) << "the move's start is told to every item";
        EXPECT_EQ(view->ended, 1);
    }
}

TEST_F(LinearCarousel, PauseStopsTheMoveAndTheDragGoesOnFromWhereTheRootStands) {
    auto behaviour = Behaviour(Seven());
    auto& pause = dynamic_cast<IPauseScrollBehaviour&>(*behaviour);
    behaviour->OnBeginScroll({0, 0});
    behaviour->ScrollContentToTargetById(2, 1.0f, engine::Ease::Linear, nullptr);
    // Half of the one-second move from 0 to −10, which leaves the root near −5.
    driver.Step(30);
    pause.OnPauseScroll(true);
    EXPECT_FALSE(behaviour->moveTween().IsActive());
    const float paused = root->position().x;
    EXPECT_LT(paused, -1.0f);
    driver.Step(10);
    EXPECT_FLOAT_EQ(root->position().x, paused);
    // The pointer's start is still {0, 0}, but the root's start was taken again at the pause.
    // Without that the root would jump back to 1.
    behaviour->OnContinueScroll({1, 0});
    EXPECT_FLOAT_EQ(root->position().x, paused + 1);
}

TEST_F(LinearCarousel, ADragBeginStopsTheSnap) {
    auto behaviour = Behaviour(Seven(false, true));
    root->SetPosition({-4, 0, 0});
    dynamic_cast<IPauseScrollBehaviour&>(*behaviour).OnPauseScroll(false);  // snaps item 1 from 1 unit
    auto* snapping = dynamic_cast<ScrollSnappingModifier*>(behaviour->snappingModifier());
    ASSERT_TRUE(snapping->moveTween().IsActive());
    // The snap must still be running when the drag begins, or the test would show nothing.
    driver.Step(2);
    behaviour->OnBeginScroll({0, 0});
    EXPECT_FALSE(snapping->moveTween().IsActive());
    const float held = root->position().x;
    driver.Step(10);
    EXPECT_FLOAT_EQ(root->position().x, held);
}

// Items destroyed by other code than RemoveContent (the whole item, or only its view).
TEST_F(LinearCarousel, AnItemDestroyedElsewhereLeavesTheRowAtTheNextTouch) {
    for (bool wholeItem : {true, false}) {
        SCOPED_TRACE(wholeItem ? "item destroyed" : "view destroyed");
        views.clear();
        // Wrapping, snapping and resizing are all on, so each modifier has to cope with the lost
        // item.
        auto behaviour = Behaviour(Seven(true, true, true));
        RecordingView* doomed = views[2];
        // Keeps the loop over `views` below from touching a destroyed view. Ids above 2 no longer
        // match their index here.
        views.erase(views.begin() + 2);
        // The cast gives both branches the common type Object*. With `false` only the component
        // goes, and its game object stays under the root.
        engine::Object::Destroy(wholeItem ? static_cast<engine::Object*>(doomed->gameObject()) : doomed);
        driver.Step();
        DragBy(*behaviour, -3);
        behaviour->OnEndScroll({0, 0});
        driver.RunFor(1.0f);
        EXPECT_EQ(behaviour->contentViews().size(), 6u);
        EXPECT_EQ(behaviour->childObjects().size(), 6u);
        for (RecordingView* view : views) EXPECT_GE(view->ended, 1);
        const int current = behaviour->CurrentIdOfObject();
        // Uses the behaviour's own list, whose indices match the current id after the loss.
        EXPECT_NEAR(behaviour->childObjects()[current]->position().x, 0, 1e-3f) << "and it still snaps";
        engine::Object::DestroyImmediate(carousel);
    }
}

TEST_F(LinearCarousel, ContentChangesLayTheRowOutAgainAndKeepTheCurrentIdInRange) {
    Scroll* scroll = Seven();
    auto behaviour = Behaviour(scroll);
    // Brings item 6, laid out at −5, onto the centre, so the current id is the last one and
    // removing that item leaves it out of range.
    root->SetPosition({5, 0, 0});
    dynamic_cast<IPauseScrollBehaviour&>(*behaviour).OnPauseScroll(false);
    ASSERT_EQ(behaviour->CurrentIdOfObject(), 6);

    scroll->RemoveContent(&Item(6));
    EXPECT_EQ(behaviour->contentViews().size(), 6u);
    EXPECT_EQ(behaviour->CurrentIdOfObject(), 0);  // 6 wrapped into the six items left

    engine::GameObject* added = engine::GameObject::Create("added");
    // Clears earlier messages, so the id looked for below can only come from this addition.
    driver.logs().Clear();
    scroll->AddContent(added->transform());
    // The added object had no view of its own; AddContent supplies one.
    EXPECT_NE(added->GetComponent<ContentView>(), nullptr);
    EXPECT_TRUE(driver.logs().Contains("Set scroll object id 6"));
    EXPECT_EQ(added->transform()->parent(), root);
    driver.Step();
    EXPECT_EQ(behaviour->contentViews().size(), 7u);
}

TEST_F(LinearCarousel, AuthoredItemsAreTakenOnceEvenAfterARemoval) {
    Scroll* scroll = Build<Scroll>(3, [&](BaseScrollConfiguration&) {
        auto* holder = carousel->AddComponent<ContentHolder>();
        // Works because the items exist before `configure` runs, and the carousel is still
        // inactive. They are listed backwards, as 2, 1, 0, to tell authored order from child
        // order.
        for (int i = 2; i >= 0; --i) holder->_contents.push_back(&Item(i));
    });
    auto behaviour = Behaviour(scroll);
    // Each item is both a child of the root and in the holder, but must be counted once: three
    // views and not six.
    ASSERT_EQ(behaviour->contentViews().size(), 3u);
    EXPECT_EQ(behaviour->contentViews()[0], views[2]);  // in authored order
    scroll->RemoveContent(&Item(1));
    // Had the holder's list been read again after the removal, item 1 would be back and the count
    // 3.
    EXPECT_EQ(behaviour->contentViews().size(), 2u);
}

TEST_F(LinearCarousel, AnEmptyCarouselDoesNothing) {
    // With snapping on, the settle after the release also runs without any item to choose.
    Scroll* scroll = Build<Scroll>(0, [](BaseScrollConfiguration& config) { config.isScrollSnapping = true; });
    auto behaviour = Behaviour(scroll);
    DragBy(*behaviour, 3);
    behaviour->OnEndScroll({0, 0});
    // Id 0 names no item here, so the call must return without looking one up.
    behaviour->ScrollContentToTargetById(0, 0.1f, engine::Ease::Linear, nullptr);
    driver.Step(5);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(behaviour->CurrentIdOfObject(), 0);
}

TEST_F(LinearCarousel, ADestroyedCarouselNoLongerHearsItsInput) {
    auto behaviour = Behaviour(Seven());
    // Only the Scroll component goes. The input and the root live on, and `behaviour` keeps the
    // behaviour object alive, so a subscription left behind would still move the row.
    engine::Object::Destroy(carousel->GetComponent<Scroll>());
    driver.Step();
    input->BeginScrollHandler.Invoke({0, 0});
    input->ContinueScrollHandler.Invoke({3, 0});
    input->EndScrollHandler.Invoke({3, 0});
    driver.Step(5);
    EXPECT_FLOAT_EQ(root->position().x, 0);
    EXPECT_FALSE(behaviour->moveTween().IsActive());
    for (RecordingView* view : views) {
        EXPECT_EQ(view->started, 0);
        EXPECT_EQ(view->ended, 0) << "no release coasts or settles";
    }
}

TEST_F(LinearCarousel, DestroyingTheCarouselStopsItsMotion) {
    auto behaviour = Behaviour(Seven());
    // A one-second move, so after five frames it is still under way when the component is
    // destroyed.
    behaviour->ScrollContentToTargetById(3, 1.0f, engine::Ease::Linear, nullptr);
    driver.Step(5);
    ASSERT_TRUE(behaviour->moveTween().IsActive());
    engine::Object::Destroy(carousel->GetComponent<Scroll>());
    driver.Step();
    EXPECT_FALSE(behaviour->moveTween().IsActive());
    float stopped = root->position().x;
    driver.Step(10);
    // The root outlives the component; a tween left running would go on moving it.
    EXPECT_FLOAT_EQ(root->position().x, stopped);
}

}  // namespace
}  // namespace OstrelCore::Utils::Scroll::testing
