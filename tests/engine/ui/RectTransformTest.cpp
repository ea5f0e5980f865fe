/*
 * Checks the arithmetic that ties a rectangle's anchors, pivot, anchored position, size delta and
 * offsets to its local position and world corners. Most tests place a child under a 400 × 200
 * parent centred on the origin, set some of these values and read back others. No frame is stepped
 * in between, so the derived values have to be right as soon as a setter returns.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace engine::testing {
namespace {

class RectTransforms : public ::testing::Test {
protected:
    FrameDriver driver;
    // A 400 × 200 parent centred on the world origin.
    RectTransform* parent = MakeRectTransform("parent", nullptr);

    // Creating the object with RectTransform as its transform type is what makes the static_cast
    // valid. A root gets the fixture's 400 × 200 size; a child keeps the default size until its
    // test sets one.
    static RectTransform* MakeRectTransform(const std::string& name, Transform* under) {
        auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, under)->transform());
        if (!under) rt->SetSizeDelta({400, 200});
        return rt;
    }
};

TEST_F(RectTransforms, UiObjectsAreMadeWithARectTransformDirectlyOrFromATemplate) {
    EXPECT_NE(dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("direct")->transform()), nullptr);
    // The builder adds nothing; the third argument decides which kind of transform the copies get.
    Prefab button("Button", [](GameObject&) {}, MakeTransform<RectTransform>());
    GameObject* copy = Instantiate(button, parent);
    EXPECT_NE(dynamic_cast<RectTransform*>(copy->transform()), nullptr);
    EXPECT_NE(dynamic_cast<RectTransform*>(Instantiate(*copy)->transform()), nullptr) << "a clone too";
    // The counterpart: without the type argument an object gets a transform that is not a
    // RectTransform.
    EXPECT_EQ(dynamic_cast<RectTransform*>(GameObject::Create("plain")->transform()), nullptr);
}

// The reference is the point between the two anchors picked by the pivot. In the last case, x is
// -200 + 1 × 400 = 200, plus 5 makes 205; y is -100 + 0.5 × 200 = 0.
TEST_F(RectTransforms, LocalPositionIsTheAnchorReferencePlusTheAnchoredPosition) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, local;
    };
    // Parent rect: x -200..200, y -100..100.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {10, 20}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {-190, -80}},
        {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -40}, {170, 60}},
        {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {-200, -100}},  // stretched: pivot picks the point on the span
        {{0, 0}, {1, 1}, {1, 0.5f}, {5, 0}, {205, 0}},
    };
    for (const Case& c : cases) {
        RectTransform* child = MakeRectTransform("child", parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchored);
        EXPECT_TRUE(Near(Vector2(child->localPosition()), c.local));
        // The relation has to work backwards too: a step of (1, 2) in local position is the same
        // step in anchored position, whatever the anchors.
        child->SetLocalPosition({c.local.x + 1, c.local.y + 2, 0});
        EXPECT_TRUE(Near(child->anchoredPosition(), c.anchored + Vector2(1, 2)))
            << "setting the local position moves the anchored position";
        Object::DestroyImmediate(child->gameObject());
    }
}

TEST_F(RectTransforms, SettingOneOffsetKeepsTheOtherCorner) {
    // An offset depends on both position and size, weighted by the pivot, so a setter has to
    // adjust the two together to hold the opposite corner still. With pivot (0.25, 0.75), offsets
    // of (10, 20) and (-30, -40) mean a size delta of (-40, -60) and an anchored position of (0,
    // -25).
    for (Vector2 pivot : {Vector2(0.5f, 0.5f), Vector2(0, 1), Vector2(0.25f, 0.75f)}) {
        RectTransform* child = MakeRectTransform("child", parent);
        child->SetPivot(pivot);
        child->SetAnchorMin({0, 0});
        child->SetAnchorMax({1, 1});
        child->SetOffsetMin({10, 20});
        child->SetOffsetMax({-30, -40});
        EXPECT_TRUE(Near(child->offsetMin(), {10, 20})) << "pivot " << pivot;
        Rect r = child->rect();
        EXPECT_FLOAT_EQ(r.width, 400 - 10 - 30);
        EXPECT_FLOAT_EQ(r.height, 200 - 20 - 40);
        auto corners = child->GetWorldCorners();
        // The parent's corners are (-200, -100) and (200, 100); adding the offsets gives (-190,
        // -80) and (170, 60).
        EXPECT_TRUE(Near(corners[0], {-190, -80, 0}));
        EXPECT_TRUE(Near(corners[2], {170, 60, 0}));

        child->SetOffsetMin({0, 0});
        EXPECT_TRUE(Near(child->offsetMax(), {-30, -40})) << "pivot " << pivot;
        child->SetOffsetMax({0, 0});
        EXPECT_TRUE(Near(child->offsetMin(), {0, 0})) << "pivot " << pivot;
        EXPECT_TRUE(Near(child->sizeDelta(), Vector2::zero));
        Object::DestroyImmediate(child->gameObject());
    }
}

TEST_F(RectTransforms, ChildrenFollowTheirParentsSize) {
    RectTransform* stretched = MakeRectTransform("stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetOffsetMin({10, 10});
    stretched->SetOffsetMax({-10, -10});
    RectTransform* corner = MakeRectTransform("corner", parent);
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetSizeDelta({20, 20});
    // Places the pivot, here the centre. After the resize below, the centre is at 300 - 20 = 280
    // across and half the width brings the right edge to 290.
    corner->SetAnchoredPosition({-20, -20});
    RectTransform* grandchild = MakeRectTransform("grandchild", stretched);
    grandchild->SetAnchorMin({0, 0});
    // Stretched across but fixed to the bottom edge: the width follows the parent, while the
    // height stays at the 30 set below.
    grandchild->SetAnchorMax({1, 0});
    grandchild->SetPivot({0.5f, 0});
    grandchild->SetSizeDelta({0, 30});
    grandchild->SetAnchoredPosition({0, 0});

    // Resized after the children are in place, so both they and the grandchild, two levels down,
    // must follow.
    parent->SetSizeDelta({600, 300});
    EXPECT_FLOAT_EQ(stretched->rect().width, 580);
    EXPECT_FLOAT_EQ(stretched->rect().height, 280);
    EXPECT_TRUE(Near(stretched->offsetMin(), {10, 10}));
    EXPECT_TRUE(Near(corner->GetWorldCorners()[2], {290, 140, 0})) << "20 px inside the top-right corner";
    EXPECT_TRUE(Near(grandchild->GetWorldCorners()[0], {-290, -140, 0}));
    EXPECT_TRUE(Near(grandchild->GetWorldCorners()[2], {290, -110, 0}));
}

TEST_F(RectTransforms, WorldCornersGoThroughTheParentsTransform) {
    parent->SetPosition({1000, 500, 0});
    parent->SetLocalScale({2, 2, 1});
    RectTransform* child = MakeRectTransform("child", parent);
    child->SetSizeDelta({10, 20});
    child->SetAnchoredPosition({5, 0});
    // Corners run clockwise from the bottom left. In the parent's space the child spans (0, -10)
    // to (10, 10); doubled and moved by (1000, 500) that becomes (1000, 480) to (1020, 520).
    auto corners = child->GetWorldCorners();
    EXPECT_TRUE(Near(corners[0], {1000, 480, 0}));
    EXPECT_TRUE(Near(corners[1], {1000, 520, 0}));
    EXPECT_TRUE(Near(corners[2], {1020, 520, 0}));
    EXPECT_TRUE(Near(corners[3], {1020, 480, 0}));
}

TEST_F(RectTransforms, ChangingThePivotKeepsTheAnchoredPositionAndMovesTheRectangle) {
    RectTransform* child = MakeRectTransform("child", parent);
    child->SetSizeDelta({100, 100});
    child->SetAnchoredPosition({0, 0});
    // The rectangle was centred on the anchor, from -50 to 50. With the pivot at its bottom left,
    // it runs from 0 to 100 instead.
    child->SetPivot({0, 0});
    EXPECT_TRUE(Near(child->anchoredPosition(), Vector2::zero));
    EXPECT_TRUE(Near(child->GetWorldCorners()[0], {0, 0, 0}));
}

TEST_F(RectTransforms, SizeAndEdgeSettersKeepTheRelations) {
    RectTransform* child = MakeRectTransform("child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child->rect().width, 100);
    // The size delta is the size minus the span between the anchors: 100 - 400.
    EXPECT_FLOAT_EQ(child->sizeDelta().x, -300);

    // Affects the vertical axis: the top lands at 100 - 15 = 85 and the bottom 40 lower, at 45.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    EXPECT_FLOAT_EQ(child->rect().height, 40);
    auto corners = child->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 100 - 15) << "the top edge is 15 below the parent's";
    EXPECT_FLOAT_EQ(corners[0].y, 100 - 55);
    // Replaces the width of 100 set earlier. The left edge is at -200 + 5 = -195, and 50 further
    // is -145.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 50);
    corners = child->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, -195);
    EXPECT_FLOAT_EQ(corners[3].x, -145);
}

}  // namespace
}  // namespace engine::testing
