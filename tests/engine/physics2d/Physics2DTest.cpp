/*
 * Runs the scene-wide queries of Physics2D: rays through the scene along z, rays within the xy
 * plane and point overlaps. The fixture builds named boxes, some with a sprite renderer for
 * sorting, and Names turns a result list into object names so that its order can be compared in
 * one go. Hits along z come by distance and then by drawing order, flat hits by distance, and
 * overlaps by z and then by drawing order. Masks, depth ranges and the global query settings
 * decide which colliders take part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

class Queries : public ::testing::Test {
protected:
    FrameDriver driver;

    static BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = {2, 2}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    // Drawing order lives on the renderer, not on the collider, so a box needs one to take part in
    // the sorting with a chosen order.
    static BoxCollider2D* Drawn(const std::string& name, Vector3 position, int order) {
        BoxCollider2D* box = Box(name, position);
        box->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = order;
        return box;
    }
    // Overlap queries return collider pointers while ray queries return hit records holding one.
    // The choice is made at compile time from the element type, since the branch that does not fit
    // would not compile.
    template <class Hits> static std::vector<std::string> Names(const Hits& hits) {
        std::vector<std::string> names;
        for (auto& hit : hits) {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(hit)>>) names.push_back(hit->gameObject()->name);
            else names.push_back(hit.collider->gameObject()->name);
        }
        return names;
    }
    // Starts at z = -10 and runs towards +z, so an object at depth z is hit at distance z + 10.
    static Ray Down() { return Ray(Vector3(0, 0, -10), Vector3::forward); }
};

TEST_F(Queries, ACameraRayHitsTheColliderUnderTheScreenPoint) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
    cameraObject->AddComponent<Camera>()->orthographicSize = 5.4f;
    BoxCollider2D* shadow = Box("Shadow", Vector3(3, -2, 0), Vector2(1, 1));

    // The orthographic size 5.4 is half the view's height, so on a screen 1080 pixels high 100
    // pixels make one unit. The point lies 300 right of and 200 below the centre (960, 540), which
    // gives (3, -2).
    RaycastHit2D hit = Physics2D::GetRayIntersection(Camera::main()->ScreenPointToRay(Vector3(1260, 340, 0)));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, shadow);
    EXPECT_EQ(hit.transform(), shadow->transform());
    EXPECT_EQ(hit.point, Vector2(3, -2));
    // The camera stands 10 units before the box, and the ray starts 0.3 in front of it, so 9.7
    // remain.
    EXPECT_NEAR(hit.distance, 9.7f, 1e-5f) << "from the near plane";
    // A hit along z crosses the shape's face rather than an edge in the plane, so there is no 2D
    // normal to report.
    EXPECT_EQ(hit.normal, Vector2::zero);
    // The centre of the screen maps to (0, 0), and the box covers x from 2.5 to 3.5 only.
    EXPECT_FALSE(Physics2D::GetRayIntersection(Camera::main()->ScreenPointToRay(Vector3(960, 540, 0))));
}

TEST_F(Queries, RayHitsComeByDistanceThenFrontMostThenFirstMade) {
    // The layer has to exist before a renderer can be given its id. It ranks above the layer the
    // other sprites stay on, which lets order -1 there beat order 5.
    int front = SortingLayer::Add("Front");
    Drawn("flat, made first", Vector3(0, 0, 0), 0);
    Box("no renderer", Vector3(0, 0, 0));
    Drawn("order 5", Vector3(0, 0, 0), 5);
    Drawn("nearer", Vector3(0, 0, -1), -100);
    BoxCollider2D* layered = Drawn("front layer, order -1", Vector3(0, 0, 0), -1);
    layered->GetComponent<SpriteRenderer>()->SetSortingLayerID(front);
    BoxCollider2D* grouped = Box("group order 3", Vector3(0, 0, 0));
    grouped->gameObject()->AddComponent<SortingGroup>()->sortingOrder = 3;
    Drawn("behind the ray's origin", Vector3(0, 0, -20), 50);
    Drawn("too far", Vector3(0, 0, 5), 50);

    // From z = -10 a length of 14 ends at z = 4, which leaves out the box at z = 5, and the one at
    // z = -20 lies behind the start. Distance outranks sorting: "nearer" comes first in spite of
    // its order -100. At distance 10 the layer decides first, then the orders 5, 3 and 0, where
    // the sorting group's order stands in for a renderer's.
    auto hits = Physics2D::GetRayIntersectionAll(Down(), 14.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"nearer", "front layer, order -1", "order 5", "group order 3",
                                                     "flat, made first", "no renderer"}));
    EXPECT_EQ(hits[0].distance, 9.0f);
    EXPECT_EQ(hits[1].distance, 10.0f);
    // The single query must agree with the first entry of the full list.
    EXPECT_EQ(Physics2D::GetRayIntersection(Down(), 14.0f).collider, hits[0].collider);
    EXPECT_FALSE(Physics2D::GetRayIntersection(Ray(Vector3(0, 0, -10), Vector3::right)))
        << "a ray along the planes crosses none";
}

TEST_F(Queries, DisabledInactiveMaskedAndFilteredCollidersAreNeverHit) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one takes a
        // box that can be hit and makes it unhittable in one way.
        void (*spoil)(BoxCollider2D&);
    };
    for (const Case& c : {
             Case{"disabled", [](BoxCollider2D& b) { b.SetEnabled(false); }},
             Case{"inactive parent",
                  [](BoxCollider2D& b) {
                      GameObject* parent = GameObject::Create("Parent");
                      b.transform()->SetParent(parent->transform());
                      parent->SetActive(false);
                  }},
             Case{"on the Ignore Raycast layer", [](BoxCollider2D& b) { b.gameObject()->layer = 2; }},
             Case{"trigger while triggers are off",
                  [](BoxCollider2D& b) {
                      b.isTrigger = true;
                      Physics2D::SetQueriesHitTriggers(false);
                  }},
         }) {
        SCOPED_TRACE(c.name);
        // Settings such as queriesHitTriggers are global, so each case starts from a reset and
        // cannot pass on what it changed.
        Application::Reset();
        BoxCollider2D* box = Box("Target", Vector3::zero);
        // Shows that the ray hits the box before it is spoiled, so a later miss is due to the
        // spoiling alone.
        ASSERT_TRUE(Physics2D::GetRayIntersection(Down()));
        c.spoil(*box);
        // The three kinds of query must all leave the collider out. No mask is passed, so the
        // layer case relies on the default mask skipping layer 2.
        EXPECT_FALSE(Physics2D::GetRayIntersection(Down()));
        EXPECT_EQ(Physics2D::OverlapPoint(Vector2::zero), nullptr);
        EXPECT_FALSE(Physics2D::Raycast(Vector2(-5, 0), Vector2::right));
    }
    Application::Reset();
    EXPECT_TRUE(Physics2D::queriesHitTriggers()) << "the reset turns triggers back on";
    BoxCollider2D* box = Box("Target", Vector3::zero);
    box->gameObject()->layer = 8;
    // A mask has one bit for each layer: 1 << 0 admits layer 0 alone and misses the box on layer
    // 8, which 1 << 8 admits.
    EXPECT_FALSE(Physics2D::GetRayIntersection(Down(), Physics2D::Infinity, LayerMask(1 << 0)));
    EXPECT_TRUE(Physics2D::GetRayIntersection(Down(), Physics2D::Infinity, LayerMask(1 << 8)));
}

TEST_F(Queries, AFlatRaycastHitsTheNearestEntryFirstWithItsNormal) {
    Box("far", Vector3(6, 0, 0), Vector2(1, 1));
    Box("near", Vector3(3, 0, 0), Vector2(1, 1));
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition(Vector3(0, 5, 0));
    ball->AddComponent<CircleCollider2D>()->radius = 1.0f;

    // The direction's length does not matter: (2, 0) is treated as a unit vector, so 10 is a
    // distance in world units. The near box begins at x = 3 - 0.5 = 2.5, and the fraction is 2.5 /
    // 10 = 0.25. The far box was made first, so the order comes from distance and not from
    // creation.
    auto hits = Physics2D::RaycastAll(Vector2::zero, Vector2(2, 0), 10.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "far"}));
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[0].fraction, 0.25f, 1e-5f);
    EXPECT_EQ(hits[0].point, Vector2(2.5f, 0));
    EXPECT_EQ(hits[0].normal, Vector2(-1, 0));
    // The nearest edge is at 2.5, just beyond the length 2.4.
    EXPECT_TRUE(Physics2D::RaycastAll(Vector2::zero, Vector2::right, 2.4f).empty());

    // The ball's centre is at y = 5 with radius 1, so the ray enters at y = 4, and the normal
    // points back down at it.
    RaycastHit2D up = Physics2D::Raycast(Vector2::zero, Vector2::up);
    EXPECT_NEAR(up.distance, 4.0f, 1e-5f);
    EXPECT_EQ(up.normal, Vector2(0, -1));

    // The start (3, 0) is the centre of the near box, so that box is hit at distance 0.
    RaycastHit2D inside = Physics2D::Raycast(Vector2(3, 0), Vector2::right);
    EXPECT_EQ(inside.collider->gameObject()->name, "near");
    EXPECT_EQ(inside.distance, 0.0f);
    // With this setting off the collider around the start is skipped altogether, its far side
    // included, and the next box is found. A ray with a zero direction has nowhere to go and hits
    // nothing.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast(Vector2(3, 0), Vector2::right).collider->gameObject()->name, "far");
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, Vector2::zero));
}

TEST_F(Queries, OverlapPointListsNearestZFirstAndHonoursDepths) {
    Drawn("back", Vector3(0, 0, 2), 10);
    Drawn("front", Vector3(0, 0, -1), 0);
    Drawn("middle, low order", Vector3(0, 0, 0), 1);
    Drawn("middle, high order", Vector3(0, 0, 0), 2);
    Box("elsewhere", Vector3(5, 5, 0));

    // Depth comes first, so "back" is last although it has the highest sorting order, 10. The two
    // boxes at z = 0 are ranked by order, the higher one in front.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(Vector2(0.5f, 0.5f))),
              (std::vector<std::string>{"front", "middle, high order", "middle, low order", "back"}));
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0.5f, 0.5f))->gameObject()->name, "front");
    // (1, 1) is the exact corner of the four boxes around the origin. The depth range from 0 to 1
    // includes its lower end, so z = 0 stays while z = -1 and z = 2 drop out.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(Vector2(1, 1), Physics2D::AllLayers, 0.0f, 1.0f)),
              (std::vector<std::string>{"middle, high order", "middle, low order"}))
        << "edges count as inside; depths filter by z";
}

}  // namespace
}  // namespace engine::testing
