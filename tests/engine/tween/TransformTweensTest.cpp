/*
 * Checks the shortcuts that move, rotate, scale or punch a Transform or walk it along a path. A
 * test makes a tween through a shortcut, advances frames with the fixture's `driver` and compares
 * the Transform with values worked out by hand. A frame lasts 1/60 s, so 15 frames are the middle
 * and 30 the end of a 0.5 s tween. A tween reads its start value in its first update, so the
 * object has to be in place before the first step.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"

namespace engine::testing {
namespace {

using TransformTweens = TweenFixture;

TEST_F(TransformTweens, EachShortcutWritesItsOwnProperty) {
    struct Case {
        const char* name;
        std::function<Tweener(Transform*)> make;
        std::function<bool(const Transform*)> ended;
    };
    const std::vector<Case> cases = {
        {"DOMove", [](Transform* t) { return DOMove(t, Vector3(1, 2, 3), 0.5f); },
         [](const Transform* t) { return t->position().Equals(Vector3(1, 2, 3)); }},
        {"DOMoveY keeps x and z", [](Transform* t) { return DOMoveY(t, 4.0f, 0.5f); },
         [](const Transform* t) { return t->position().Equals(Vector3(5, 4, 5)); }},
        {"DOLocalMove", [](Transform* t) { return DOLocalMove(t, Vector3(1, 1, 0), 0.5f); },
         [](const Transform* t) {
             // The parent stands at x = 10, so local (1, 1, 0) is world (11, 1, 0). A tween that
             // wrote the world position instead would end at local x = -9.
             return t->localPosition().Equals(Vector3(1, 1, 0)) && t->position() == Vector3(11, 1, 0);
         }},
        {"DOLocalMoveX", [](Transform* t) { return DOLocalMoveX(t, -1.0f, 0.5f); },
         [](const Transform* t) { return t->localPosition().Equals(Vector3(-1, 5, 5)); }},
        {"DOScale by vector", [](Transform* t) { return DOScale(t, Vector3(2, 3, 0), 0.5f); },
         [](const Transform* t) { return t->localScale().Equals(Vector3(2, 3, 0)); }},
        {"DOScale by float", [](Transform* t) { return DOScale(t, 0.5f, 0.5f); },
         [](const Transform* t) { return t->localScale().Equals(Vector3(0.5f, 0.5f, 0.5f)); }},
    };
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition(Vector3(10, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = GameObject::Create("Moved", parent)->transform();
        // Under the parent at x = 10 this is local (-5, 5, 5), which is why the DOLocalMoveX row
        // expects y and z to stay 5 while x goes from -5 to -1.
        t->SetPosition(Vector3(5, 5, 5));
        Tweener tween = c.make(t);
        EXPECT_TRUE(DOTween::IsTweening(t));
        driver.Step(30);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_TRUE(c.ended(t)) << "position " << t->position() << " local " << t->localPosition() << " scale "
                                << t->localScale();
    }
}

// Both tweens write the same position, so each may change just its own axis. If one wrote back the
// whole vector it captured at the start, the other's progress would be lost and the halfway point
// would not be (1, 2, 0).
TEST_F(TransformTweens, AnAxisMoveLeavesTheOtherAxesToWhoeverChangesThem) {
    DOMoveX(transform, 2.0f, 0.5f).SetEase(Ease::Linear);
    DOMoveY(transform, 4.0f, 0.5f).SetEase(Ease::Linear);
    driver.Step(15);
    EXPECT_EQ(transform->position(), Vector3(1, 2, 0));
    driver.Step(15);
    EXPECT_TRUE(transform->position().Equals(Vector3(2, 4, 0)));
}

TEST_F(TransformTweens, FastRotationTakesTheShortWayAndFastBeyond360TheWholeDifference) {
    struct Case {
        RotateMode mode;
        float halfway;
    };
    // From 350 to 10 degrees the short way is +20 through 360, which is at 0 after half the time.
    // The whole difference is -340, which is at 350 - 170 = 180 by then. Both modes end at 10, so
    // only the middle tells them apart.
    for (Case c : {Case{RotateMode::Fast, 0.0f}, Case{RotateMode::FastBeyond360, 180.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        transform->SetLocalEulerAngles(Vector3(0, 0, 350));
        DOLocalRotate(transform, Vector3(0, 0, 10), 0.5f, c.mode).SetEase(Ease::Linear);
        driver.Step(15);
        // DeltaAngle compares across the wrap: 359.999 counts as close to 0, where a plain
        // difference would be almost 360.
        EXPECT_NEAR(Mathf::DeltaAngle(transform->localEulerAngles().z, c.halfway), 0.0f, 1e-2f);
        driver.Step(15);
        EXPECT_NEAR(transform->localEulerAngles().z, 10.0f, 1e-3f);
    }
}

TEST_F(TransformTweens, AxisAddModesTurnAboutTheWorldOrTheObjectsOwnAxes) {
    // Turns about y and x don't commute, so the two products are different rotations. The right
    // factor acts first: `byX * start` adds the turn about the world's x axis, `start * byX` about
    // the object's own x axis, already turned.
    const Quaternion start = Quaternion::Euler(0, 90, 0);
    const Quaternion byX = Quaternion::Euler(90, 0, 0);
    struct Case {
        RotateMode mode;
        Quaternion end;
    };
    for (Case c : {Case{RotateMode::WorldAxisAdd, byX * start}, Case{RotateMode::LocalAxisAdd, start * byX}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        transform->SetRotation(start);
        DORotate(transform, Vector3(90, 0, 0), 0.5f, c.mode);
        driver.Step(30);
        EXPECT_TRUE(transform->rotation() == c.end) << transform->rotation() << " vs " << c.end;
    }
}

TEST_F(TransformTweens, APunchSwingsBothWaysAndReturnsExactlyToTheStart) {
    struct Case {
        float elasticity;
        bool swingsBack;
    };
    for (Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        transform->SetLocalScale(Vector3(1, 2, 1));
        Tweener punch = DOPunchScale(transform, Vector3(0.5f, 0.5f, 0.5f), 0.3f, 10, c.elasticity);
        // Both begin at the resting x scale of 1, so `lowest` stays 1 unless some frame dips below
        // it. With a punch of 0.5 the peak may not pass 1.5, and more than half of the punch has
        // to show in a sampled frame.
        float highest = 1.0f, lowest = 1.0f;
        for (int i = 0; i < 18; ++i) {
            driver.Step();
            highest = std::max(highest, transform->localScale().x);
            lowest = std::min(lowest, transform->localScale().x);
        }
        EXPECT_FALSE(punch.IsActive());
        EXPECT_GT(highest, 1.25f);
        EXPECT_LE(highest, 1.5f);
        if (c.swingsBack)
            EXPECT_LT(lowest, 0.95f);
        else
            EXPECT_GE(lowest, 1.0f);
        EXPECT_TRUE(transform->localScale().Equals(Vector3(1, 2, 1))) << transform->localScale();
    }
}

TEST_F(TransformTweens, APunchOfThePositionMovesTheLocalPosition) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition(Vector3(3, 0, 0));
    // `false` keeps the local position of zero, so the object lands at the parent's world x of 3.
    // The punch has to swing around local zero, not around the world position.
    transform->SetParent(parent, false);
    DOPunchPosition(transform, Vector3(0, 1, 0), 0.5f);
    driver.Step(8);
    EXPECT_GT(transform->localPosition().y, 0.1f);
    driver.Step(22);
    EXPECT_TRUE(transform->localPosition().Equals(Vector3::zero));
    EXPECT_TRUE(transform->position().Equals(Vector3(3, 0, 0)));
}

// Distance covered in each frame of a 1 s linear path tween.
std::vector<float> StepLengths(FrameDriver& driver, Transform* t) {
    std::vector<float> lengths;
    Vector3 previous = t->position();
    for (int i = 0; i < 60; ++i) {
        driver.Step();
        lengths.push_back(Vector3::Distance(previous, t->position()));
        previous = t->position();
    }
    return lengths;
}

TEST_F(TransformTweens, ACatmullRomPathIsWalkedAtConstantSpeedThroughItsWaypoints) {
    const std::vector<Vector3> bent = {Vector3(2, 0, 0), Vector3(2, 2, 0), Vector3(5, 3, 0), Vector3(5, 0, 0)};
    std::vector<Vector3> seen;
    Tweener path = DOPath(transform, bent, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(transform->position());
    });
    std::vector<float> lengths = StepLengths(driver, transform);
    EXPECT_FALSE(path.IsActive());
    EXPECT_TRUE(transform->position().Equals(Vector3(5, 0, 0)));
    const float mean = std::accumulate(lengths.begin(), lengths.end(), 0.0f) / lengths.size();
    for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], mean, mean * 0.02f) << "frame " << i + 1;
    // The curve goes through every waypoint.
    for (const Vector3& waypoint : bent) {
        // Samples lie about one `mean` apart along the curve, so a waypoint on it is about half a
        // step at most from the nearest sample. The limit of a full step leaves some room and
        // still catches a curve that cuts the corner.
        float nearest = 1e9f;
        for (const Vector3& p : seen) nearest = std::min(nearest, Vector3::Distance(p, waypoint));
        EXPECT_LT(nearest, mean) << waypoint;
    }
}

TEST_F(TransformTweens, ALinearPathSplitsItsTimeByLength) {
    // Segments of 1 and 3: a quarter of the time reaches the first corner.
    DOPath(transform, {Vector3(1, 0, 0), Vector3(1, 3, 0)}, 1.0f).SetEase(Ease::Linear);
    driver.Step(15);
    EXPECT_EQ(transform->position(), Vector3(1, 0, 0));
    driver.Step(30);
    EXPECT_EQ(transform->position(), Vector3(1, 2, 0));
    driver.Step(15);
    EXPECT_TRUE(transform->position().Equals(Vector3(1, 3, 0)));

    // Relative waypoints are offsets from the start.
    DOPath(transform, {Vector3(1, 0, 0), Vector3(1, 1, 0)}, 0.5f).SetRelative();
    driver.Step(30);
    // The object stood at (1, 3, 0), and the last offset (1, 1, 0) leads to (2, 4, 0). Adding the
    // offsets to one another would have ended at (3, 4, 0).
    EXPECT_TRUE(transform->position().Equals(Vector3(2, 4, 0)));
}

TEST_F(TransformTweens, APathStartsFromTheObjectUnlessItsFirstWaypointIsAlreadyThere) {
    transform->SetPosition(Vector3(1, 1, 0));
    Transform* other = GameObject::Create("Other")->transform();
    other->SetPosition(Vector3(1, 1, 0));
    const std::vector<Vector3> onward = {Vector3(3, 1, 0), Vector3(3, 4, 0)};
    // Both lists must give the same curve: a missing start is put in front, and one that is
    // already there isn't doubled.
    std::vector<Vector3> withStart = onward;
    withStart.insert(withStart.begin(), Vector3(1, 1, 0));
    DOPath(transform, onward, 1.0f, PathType::CatmullRom);
    DOPath(other, withStart, 1.0f, PathType::CatmullRom);
    for (int i = 0; i < 60; ++i) {
        driver.Step();
        ASSERT_EQ(transform->position(), other->position()) << "frame " << i + 1;
    }
    // A single waypoint is reached from the object: 5 units at 2 units per second.
    transform->SetPosition(Vector3::zero);
    Tweener single = DOPath(transform, {Vector3(3, 4, 0)}, 2.0f).SetSpeedBased();
    driver.Step();
    // The distance depends on the start value, which is read in the first update, so the duration
    // is asked for after a step.
    EXPECT_FLOAT_EQ(single.Duration(), 2.5f);
}

TEST_F(TransformTweens, ANullTransformLogsAnErrorAndGivesADeadHandle) {
    driver.logs().ExpectErrors();
    EXPECT_FALSE(DOMove(nullptr, Vector3::one, 1.0f).IsActive());
    EXPECT_FALSE(DOPath(nullptr, {Vector3::one}, 1.0f).IsActive());
    EXPECT_EQ(driver.logs().Count(LogType::Error), 2);
}

TEST_F(TransformTweens, DOKillStopsTheTweensOfATransform) {
    DOMoveX(transform, 1.0f, 1.0f);
    DOScale(transform, 2.0f, 1.0f);
    driver.Step(5);
    EXPECT_EQ(DOKill(transform), 2);
    EXPECT_FALSE(DOTween::IsTweening(transform));
}

}  // namespace
}  // namespace engine::testing
