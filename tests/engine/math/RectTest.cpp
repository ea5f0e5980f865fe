/*
 * Pins down how Rect treats its edges when it is built from x, y, width and height. The minimum
 * edges count as inside and the maximum edges as outside. Edge setters recompute the size so that
 * the opposite edge stays put, while the centre and position setters move the rectangle and keep
 * its size. A negative size is stored as given, and the inverted rectangles here match only when
 * the caller passes true as the second argument.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, ContainsTheMinimumEdgesButNotTheMaximumEdges) {
    const Rect r{0.0f, 0.0f, 10.0f, 5.0f};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},   {{5.0f, 2.5f}, true},    {{9.999f, 4.999f}, true}, {{10.0f, 2.0f}, false},
        {{2.0f, 5.0f}, false},  {{10.0f, 5.0f}, false},  {{-0.001f, 2.0f}, false}, {{0.0f, 4.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point);
        EXPECT_EQ(r.Contains(c.point), c.inside);
        EXPECT_EQ(r.Contains(Vector3(c.point.x, c.point.y, 99.0f)), c.inside) << "z is ignored";
    }
}

TEST(Rect, SettingAnEdgeKeepsTheOppositeEdge) {
    Rect r{1.0f, 2.0f, 10.0f, 20.0f};
    // The right edge stays at 1 + 10 = 11, so moving the left edge to 3 leaves a width of 8.
    r.SetXMin(3.0f);
    EXPECT_EQ(r, Rect(3.0f, 2.0f, 8.0f, 20.0f));
    r.SetYMax(12.0f);
    EXPECT_EQ(r, Rect(3.0f, 2.0f, 8.0f, 10.0f));
    // The maximum corner is (3 + 8, 2 + 10) = (11, 12); with the minimum at the origin, those
    // numbers become the size.
    r.SetMin({0.0f, 0.0f});
    EXPECT_EQ(r, Rect(0.0f, 0.0f, 11.0f, 12.0f));
    r.SetMax({4.0f, 4.0f});
    EXPECT_EQ(r, Rect(0.0f, 0.0f, 4.0f, 4.0f));
    // Half of the size 4 is taken from the centre: 10 - 2 = 8.
    r.SetCenter({10.0f, 10.0f});
    EXPECT_EQ(r, Rect(8.0f, 8.0f, 4.0f, 4.0f)) << "the centre moves the whole rectangle";
    r.SetPosition({1.0f, 1.0f});
    EXPECT_TRUE(r.max().Equals({5.0f, 5.0f}));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f), Rect(1.0f, 2.0f, 3.0f, 6.0f));
    EXPECT_TRUE(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f).center().Equals({2.5f, 5.0f}));
}

TEST(Rect, OverlapsNeedsSharedAreaNotJustATouchingEdge) {
    const Rect r{0.0f, 0.0f, 10.0f, 10.0f};
    EXPECT_TRUE(r.Overlaps({5.0f, 5.0f, 10.0f, 10.0f}));
    EXPECT_TRUE(r.Overlaps({2.0f, 2.0f, 1.0f, 1.0f})) << "one inside the other";
    EXPECT_FALSE(r.Overlaps({10.0f, 0.0f, 5.0f, 5.0f}));
    EXPECT_FALSE(r.Overlaps({0.0f, -5.0f, 5.0f, 5.0f}));

    const Rect inverted{15.0f, 5.0f, -10.0f, 2.0f};  // spans x from 5 to 15
    // Without the flag the negative width is used as it stands; with it, x 5 to 15 and y 5 to 7
    // share area with the square.
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
}

TEST(Rect, ContainsWithAllowInverseSpansNegativeSizes) {
    const Rect inverted{10.0f, 0.0f, -10.0f, 5.0f};
    EXPECT_FALSE(inverted.Contains(Vector2(5.0f, 1.0f)));
    EXPECT_TRUE(inverted.Contains(Vector3(5.0f, 1.0f, 0.0f), true));
    // Inverting swaps which edge counts: the starting edge x = 10 is inside, and the far edge 10 -
    // 10 = 0 is outside.
    EXPECT_TRUE(inverted.Contains(Vector3(10.0f, 1.0f, 0.0f), true));
    EXPECT_FALSE(inverted.Contains(Vector3(0.0f, 1.0f, 0.0f), true));
}

}  // namespace
}  // namespace engine
