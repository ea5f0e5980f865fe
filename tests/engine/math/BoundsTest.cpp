/*
 * Checks an axis-aligned box built from a centre and a full size: point and box queries, growth,
 * and distance to a point. The query tests use a constant box, while the growth test changes one
 * box step by step, so each of its expectations depends on the calls before it.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Bounds, ContainsCountsTheFacesAsInside) {
    const Bounds box{{1.0f, 1.0f, 1.0f}, {2.0f, 4.0f, 6.0f}};  // x 0..2, y -1..3, z -2..4
    struct Case {
        Vector3 point;
        bool inside;
    };
    // Faces are compared inclusively and without slack: x = 2.0 is inside, 2.001 is not.
    const Case cases[] = {
        {{1.0f, 1.0f, 1.0f}, true},   {{0.0f, -1.0f, -2.0f}, true}, {{2.0f, 3.0f, 4.0f}, true},
        {{2.0f, 0.0f, 0.0f}, true},   {{2.001f, 0.0f, 0.0f}, false}, {{1.0f, -1.001f, 0.0f}, false},
        {{1.0f, 1.0f, 4.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point);
        EXPECT_EQ(box.Contains(c.point), c.inside);
    }
    EXPECT_TRUE(box.min().Equals({0.0f, -1.0f, -2.0f}));
    EXPECT_TRUE(box.size().Equals({2.0f, 4.0f, 6.0f}));
}

TEST(Bounds, IntersectsIncludesTouchingBoxes) {
    const Bounds box{Vector3::zero, {2.0f, 2.0f, 2.0f}};
    EXPECT_TRUE(box.Intersects({{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}})) << "faces touch at x = 1";
    EXPECT_TRUE(box.Intersects({{0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}}));
    // The half sizes add up to 2, so centres 2 apart touch and 2.01 apart leave a gap.
    EXPECT_FALSE(box.Intersects({{2.01f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}));
    // One separated axis is enough: z spans -1..1 against 2..4 although x and y coincide.
    EXPECT_FALSE(box.Intersects({{0.0f, 0.0f, 3.0f}, {2.0f, 2.0f, 2.0f}}));
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox) {
    // A box of size zero still holds its centre, so the origin stays inside as the box grows.
    Bounds box{Vector3::zero, Vector3::zero};
    box.Encapsulate(Vector3(2.0f, -1.0f, 0.0f));
    EXPECT_TRUE(box.min().Equals({0.0f, -1.0f, 0.0f}));
    EXPECT_TRUE(box.max().Equals({2.0f, 0.0f, 0.0f}));
    box.Encapsulate(Bounds({0.0f, 5.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(box.min().Equals({-1.0f, -1.0f, -1.0f}));
    EXPECT_TRUE(box.max().Equals({2.0f, 6.0f, 1.0f}));
    // Expand adds to the full size, half on each side: (3, 7, 2) becomes (5, 9, 4).
    box.Expand(2.0f);
    EXPECT_TRUE(box.size().Equals({5.0f, 9.0f, 4.0f}));
    box.SetMinMax({0.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 2.0f});
    EXPECT_TRUE(box.center.Equals({2.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(box.extents.Equals({2.0f, 1.0f, 1.0f}));
    box.SetMin({-4.0f, 0.0f, 0.0f});
    EXPECT_TRUE(box.max().Equals({4.0f, 2.0f, 2.0f})) << "setting min keeps max";
}

TEST(Bounds, ClosestPointClampsOutsidePointsOntoTheBox) {
    const Bounds box{Vector3::zero, {2.0f, 2.0f, 2.0f}};
    EXPECT_TRUE(box.ClosestPoint({0.5f, -0.5f, 0.0f}).Equals({0.5f, -0.5f, 0.0f}));
    EXPECT_TRUE(box.ClosestPoint({5.0f, 0.5f, -3.0f}).Equals({1.0f, 0.5f, -1.0f}));
    // The nearest point is (1, 1, 0), which leaves a gap of (3, 4, 0).
    EXPECT_FLOAT_EQ(box.SqrDistance({4.0f, 5.0f, 0.0f}), 9.0f + 16.0f);
    EXPECT_EQ(box.SqrDistance(Vector3::zero), 0.0f);
}

}  // namespace
}  // namespace engine
