/*
 * Checks which points a box, circle or polygon collider contains, the bounds it reports and which
 * pairs of colliders touch. The static helpers build a game object, pose its transform and attach
 * one collider, and ExpectProbes then compares a list of points with OverlapPoint. No test here
 * steps a frame, so the answers must follow a changed transform, size, offset, path or active flag
 * at once. Points and shapes that meet exactly at an edge count as inside or touching, which
 * several probes pin down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../math/MathAssertions.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using testing_math::Near;

struct Probe {
    Vector2 point;
    bool inside;
};

class Colliders : public ::testing::Test {
protected:
    FrameDriver driver;

    // Degrees turn the object about z, so the shape stays flat in the xy plane. A tilt out of that
    // plane has to be set on the transform afterwards.
    static GameObject* Place(const std::string& name, Vector3 position, float degrees = 0.0f,
                             Vector3 scale = Vector3::one) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(Quaternion::AngleAxis(degrees, Vector3::forward));
        go->transform()->SetLocalScale(scale);
        return go;
    }
    static BoxCollider2D* Box(Vector3 position, Vector2 size, float degrees = 0.0f, Vector3 scale = Vector3::one) {
        auto* box = Place("Box", position, degrees, scale)->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    static CircleCollider2D* Circle(Vector3 position, float radius, Vector3 scale = Vector3::one) {
        auto* circle = Place("Circle", position, 0.0f, scale)->AddComponent<CircleCollider2D>();
        circle->radius = radius;
        return circle;
    }
    // A U open at the top: 3 wide, 3 high, with a notch 1 wide from y = 1 up.
    static PolygonCollider2D* Cup(Vector3 position) {
        auto* cup = Place("Cup", position)->AddComponent<PolygonCollider2D>();
        cup->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
        return cup;
    }
    // The failure text carries the point, because one call checks many probes and the line number
    // alone would not tell them apart.
    static void ExpectProbes(const Collider2D& collider, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_EQ(collider.OverlapPoint(p.point), p.inside) << "at (" << p.point.x << ", " << p.point.y << ")";
    }
};

TEST_F(Colliders, ABoxTurnsAndScalesWithItsTransform) {
    // 2 × 1, turned a quarter and stretched twice along its own x: 1 wide and 4 high.
    BoxCollider2D* box = Box(Vector3(1, 1, 0), Vector2(2, 1), 90.0f, Vector3(2, 1, 1));
    // Half sizes 1 and 0.5 become 2 and 0.5 by the scale, and the quarter turn swaps them: x runs
    // from 0.5 to 1.5 and y from -1 to 3. So (1.5, 1) lies on the edge and counts, while (2.5, 1)
    // would be inside only if the turn were ignored.
    ExpectProbes(*box, {{{1, 2.9f}, true}, {{1.4f, -0.9f}, true}, {{1.5f, 1}, true}, {{1.6f, 1}, false},
                        {{1, 3.1f}, false}, {{2.5f, 1}, false}});
    EXPECT_TRUE(Near(box->bounds().min(), Vector3(0.5f, -1, 0), 1e-5f));
    EXPECT_TRUE(Near(box->bounds().max(), Vector3(1.5f, 3, 0), 1e-5f));

    // The offset turns and scales too.
    box->offset = Vector2(1, 0);
    // The offset (1, 0) is scaled to (2, 0) and turned to (0, 2). The centre moves from (1, 1) to
    // (1, 3), and y now runs from 1 to 5.
    ExpectProbes(*box, {{{1, 4.9f}, true}, {{1, -0.9f}, false}});

    // A square turned 45 degrees is a diamond: its box corners are outside.
    BoxCollider2D* diamond = Box(Vector3(10, 0, 0), Vector2(2, 2), 45.0f);
    // The half diagonal is √2, about 1.414, so a point is inside while |dx| + |dy| stays within
    // that: 1.3 and 1.41 do, 0.8 + 0.8 = 1.6 does not.
    ExpectProbes(*diamond, {{{11.3f, 0}, true}, {{10.8f, 0.8f}, false}, {{10, 1.41f}, true}});

    // Tilted about x, the box is seen straight along z: 60 degrees halves its height.
    BoxCollider2D* tilted = Box(Vector3(20, 0, 0), Vector2(2, 2));
    tilted->transform()->SetRotation(Quaternion::AngleAxis(60, Vector3::right));
    // The half height 1 shrinks by cos 60° to 0.5, between the probes at 0.45 and 0.6. The width
    // along x is unchanged.
    ExpectProbes(*tilted, {{{20.9f, 0.45f}, true}, {{20, 0.6f}, false}});
}

TEST_F(Colliders, ACircleScalesByItsLargerAxisAndStaysRound) {
    CircleCollider2D* circle = Circle(Vector3::zero, 0.5f, Vector3(1, -3, 1));
    // The sign of the scale is dropped and the larger size wins: 0.5 × 3 = 1.5 in every direction.
    // The last probe is about 1.556 from the centre, outside the circle though inside its bounds.
    ExpectProbes(*circle, {{{0, 1.4f}, true}, {{1.4f, 0}, true}, {{1.5f, 0}, true}, {{1.1f, 1.1f}, false}});
    EXPECT_TRUE(Near(circle->bounds().size(), Vector3(3, 3, 0), 1e-5f));
}

TEST_F(Colliders, AConcavePolygonLeavesItsNotchOutside) {
    PolygonCollider2D* cup = Cup(Vector3(10, 0, 0));
    // In world space the notch covers x from 11 to 12 above y = 1. A point on its floor, (11.5,
    // 1), or on the outer wall, (13, 1.5), still counts as inside.
    ExpectProbes(*cup, {{{10.5f, 2}, true}, {{12.5f, 2}, true}, {{11.5f, 0.5f}, true}, {{11.5f, 2}, false},
                        {{13, 1.5f}, true}, {{11.5f, 1}, true}, {{14, 1}, false}});

    // The count is raised first to make room for path 1. Its points are local, so the triangle's
    // corners land at (15, 5), (16, 5) and (16, 6). The total is 8 + 3 points, and index 2 is
    // already out of range.
    cup->SetPathCount(2);
    cup->SetPath(1, {{5, 5}, {6, 5}, {6, 6}});
    EXPECT_TRUE(cup->OverlapPoint(Vector2(15.9f, 5.1f)));
    EXPECT_EQ(cup->GetTotalPointCount(), 11);
    EXPECT_TRUE(Near(cup->bounds().max(), Vector3(16, 6, 0)));
    EXPECT_THROW(cup->SetPath(2, {}), ArgumentOutOfRangeException);

    // Without points a polygon contains nothing, not even its own position, and its bounds shrink
    // to zero size at that position.
    auto* empty = Place("Empty", Vector3(3, 4, 0))->AddComponent<PolygonCollider2D>();
    EXPECT_FALSE(empty->OverlapPoint(Vector2(3, 4)));
    EXPECT_EQ(empty->bounds(), Bounds(Vector3(3, 4, 0), Vector3::zero));
}

TEST_F(Colliders, IsTouchingTellsOverlappingAndTouchingShapesFromSeparateOnes) {
    struct Case {
        const char* name;
        Collider2D* a;
        Collider2D* b;
        bool touching;
    };
    BoxCollider2D* unit = Box(Vector3::zero, Vector2(2, 2));
    PolygonCollider2D* cup = Cup(Vector3(20, 0, 0));
    // The unit box ends at x = 1. A circle of radius 0.5 reaches 0.9 from 1.4, exactly 1 from 1.5,
    // and stops at 1.1 from 1.6. Near the corner (1, 1) the centre (1.4, 1.4) is about 0.566 away,
    // more than the radius.
    for (const Case& c : {
             Case{"box and circle overlapping", unit, Circle(Vector3(1.4f, 0, 0), 0.5f), true},
             Case{"box and circle apart", unit, Circle(Vector3(1.6f, 0, 0), 0.5f), false},
             Case{"box and circle just touching", unit, Circle(Vector3(1.5f, 0, 0), 0.5f), true},
             Case{"circle near a corner but apart", unit, Circle(Vector3(1.4f, 1.4f, 0), 0.5f), false},
             Case{"turned box poking a corner in", unit, Box(Vector3(2.3f, 0, 0), Vector2(2, 2), 45.0f), true},
             Case{"turned box apart although the boxes around them overlap", unit,
                  Box(Vector3(2.5f, 0, 0), Vector2(2, 2), 45.0f), false},
             Case{"box wholly inside another", unit, Box(Vector3::zero, Vector2(0.5f, 0.5f), 30.0f), true},
             Case{"circle inside the cup's notch", cup, Circle(Vector3(21.5f, 2, 0), 0.4f), false},
             Case{"circle resting on the notch's floor", cup, Circle(Vector3(21.5f, 1.4f, 0), 0.4f), true},
             Case{"box inside the cup's notch", cup, Box(Vector3(21.5f, 2, 0), Vector2(0.8f, 0.8f)), false},
         }) {
        EXPECT_EQ(c.a->IsTouching(c.b), c.touching) << c.name;
        // Both orders are asked because the two shapes may be of different types, and the answer
        // must not depend on which one is the receiver.
        EXPECT_EQ(c.b->IsTouching(c.a), c.touching) << c.name << ", asked the other way";
    }
    EXPECT_FALSE(unit->IsTouching(unit));
    EXPECT_FALSE(unit->IsTouching(nullptr));
}

TEST_F(Colliders, DisabledCollidersAndInactiveObjectsNeitherContainNorTouch) {
    BoxCollider2D* box = Box(Vector3::zero, Vector2(2, 2));
    GameObject* parent = GameObject::Create("Board");
    CircleCollider2D* circle = Circle(Vector3::zero, 1.0f);
    circle->transform()->SetParent(parent->transform());
    // The pair has to touch to begin with, or the negative checks below would prove nothing.
    ASSERT_TRUE(box->IsTouching(circle));

    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint(Vector2::zero));
    // Here the enabled circle is asked about the disabled box, so the state of the argument counts
    // as well as that of the receiver.
    EXPECT_FALSE(circle->IsTouching(box));
    box->SetEnabled(true);
    // The box is enabled again first, which leaves the inactive parent as the sole reason for the
    // next two answers. The circle itself is never switched off.
    parent->SetActive(false);
    EXPECT_FALSE(circle->OverlapPoint(Vector2::zero));
    EXPECT_FALSE(box->IsTouching(circle));
}

}  // namespace
}  // namespace engine::testing
