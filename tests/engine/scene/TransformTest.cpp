/*
 * Checks the hierarchy of transforms: how local and world values are derived from each other, what
 * a change of parent keeps, how siblings are ordered and found by path, and which changes of
 * parent are refused. World values are worked out by hand for small numbers and compared with a
 * tolerance. The last test ties the hierarchy to lifecycle callbacks, since a new parent can
 * change whether an object is active.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

class Transforms : public ::testing::Test {
protected:
    FrameDriver driver;
};

// Compares each axis within 0.0001, because rotations in floating point do not give exact values.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Transforms, ChildWorldPositionFollowsParentTranslationRotationAndScale) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition(Vector3(10, 0, 0));
    parent->SetEulerAngles(Vector3(0, 0, 90));
    parent->SetLocalScale(Vector3(2, 2, 1));
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition(Vector3(1, 0, 0));
    // Scale, rotation, translation in that order: (1,0,0) doubled is (2,0,0), turned 90 degrees
    // about z is (0,2,0), moved by the parent is (10,2,0).
    ExpectNear(child->position(), Vector3(10, 2, 0));
    ExpectNear(parent->InverseTransformPoint(child->position()), Vector3(1, 0, 0));
    child->SetPosition(Vector3(10, -4, 0));
    // The way back: (10,-4,0) minus the parent's position is (0,-4,0), turned back by 90 degrees
    // is (-4,0,0), halved is (-2,0,0).
    ExpectNear(child->localPosition(), Vector3(-2, 0, 0));
}

TEST_F(Transforms, SetParentKeepsWorldPoseOrLocalValues) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition(Vector3(5, 5, 0));
    parent->SetLocalScale(Vector3(2, 2, 2));
    Transform* a = GameObject::Create("a")->transform();
    a->SetPosition(Vector3(7, 5, 0));
    // With true the world pose stays and the local values are recomputed: (7-5)/2 gives x = 1, and
    // scale 1 under a parent of scale 2 becomes 0.5.
    a->SetParent(parent, true);
    ExpectNear(a->position(), Vector3(7, 5, 0));
    ExpectNear(a->localPosition(), Vector3(1, 0, 0));
    ExpectNear(a->localScale(), Vector3(0.5f, 0.5f, 0.5f));

    Transform* b = GameObject::Create("b")->transform();
    b->SetPosition(Vector3(1, 0, 0));
    // With false the local values stay and the world pose moves: 5 + 2*1 gives x = 7.
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), Vector3(1, 0, 0));
    ExpectNear(b->position(), Vector3(7, 5, 0));
}

TEST_F(Transforms, EulerAnglesAreNormalisedToPositiveDegrees) {
    Transform* t = GameObject::Create("t")->transform();
    t->SetLocalEulerAngles(Vector3(0, 0, -90));
    // -90 + 360 = 270.
    ExpectNear(t->localEulerAngles(), Vector3(0, 0, 270));
}

TEST_F(Transforms, SiblingOrderAndFind) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("a", root)->transform();
    Transform* b = GameObject::Create("b", root)->transform();
    GameObject::Create("leaf", b);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("b/leaf")->gameObject()->name, "leaf");
    // The leaf exists, but under b: the path is followed step by step, and a step without a match
    // gives null.
    EXPECT_EQ(root->Find("a/leaf"), nullptr);
}

TEST_F(Transforms, AnObjectCannotBecomeItsOwnAncestor) {
    driver.logs().ExpectErrors();
    Transform* root = GameObject::Create("root")->transform();
    Transform* child = GameObject::Create("child", root)->transform();
    // This would close a loop, root under child under root. The call is refused with one logged
    // error and both parent links stay as they were.
    root->SetParent(child);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(child->parent(), root);
    EXPECT_EQ(driver.logs().Count(LogType::Error), 1);
}

TEST_F(Transforms, ReparentingUnderAnInactiveObjectDisablesBehaviours) {
    struct Counter : MonoBehaviour {
        int disabled = 0;
        void OnDisable() override { ++disabled; }
    };
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("go");
    auto* counter = go->AddComponent<Counter>();
    go->transform()->SetParent(hidden->transform());
    // Exactly one OnDisable, although go itself was not switched off: the inactive parent is what
    // makes it inactive in the hierarchy.
    EXPECT_EQ(counter->disabled, 1);
    EXPECT_FALSE(go->activeInHierarchy());
}

}  // namespace
}  // namespace engine::testing
