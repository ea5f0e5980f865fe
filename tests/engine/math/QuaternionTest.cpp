/*
 * Checks rotations built from Euler angles, from an axis and angle, and from directions, along
 * with interpolation, limited turning, normalisation and comparison. Since q and -q turn alike,
 * results are often compared as rotations or by where they send a vector. Inputs without a unique
 * answer, such as gimbal lock, opposite directions and zero vectors, get cases of their own. The
 * last test also changes global logging state and restores it.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MathAssertions.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

using testing_math::Near;
using testing_math::SameRotation;

// Gives the same rotation with the opposite sign, for tests of sign handling.
Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    const Vector3 angles[] = {{30.0f, 0.0f, 0.0f}, {0.0f, 45.0f, 0.0f}, {10.0f, 20.0f, 30.0f},
                              {-70.0f, 200.0f, 400.0f}, {90.0f, -30.0f, 15.0f}};
    const Vector3 probe{0.3f, -1.2f, 2.0f};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(::testing::Message() << e);
        Quaternion q = Quaternion::Euler(e);
        // Products apply from right to left, so z acts first and y last.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                              Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(q, composed));
        // Repeats the turns one at a time on a vector, each about a fixed axis, which checks the
        // product order as well.
        Vector3 stepwise = Quaternion::AngleAxis(e.z, Vector3::forward) * probe;
        stepwise = Quaternion::AngleAxis(e.x, Vector3::right) * stepwise;
        stepwise = Quaternion::AngleAxis(e.y, Vector3::up) * stepwise;
        EXPECT_TRUE(Near(q * probe, stepwise));
    }
}

TEST(Quaternion, EulerAnglesComeBackNormalisedToZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Pitch comes back within 90 degrees of level, that is in 0..90 or 270..360, and each angle is
    // wrapped into 0 up to but not including 360: -10 becomes 350 and 725 becomes 5.
    const Case cases[] = {
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{370.0f, 400.0f, 725.0f}, {10.0f, 40.0f, 5.0f}},
        {{0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, 270.0f}},
        {{0.0f, 360.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
        {{45.0f, 180.0f, 0.0f}, {45.0f, 180.0f, 0.0f}},
        {{-45.0f, 90.0f, 270.0f}, {315.0f, 90.0f, 270.0f}},
        {{89.0f, 30.0f, 20.0f}, {89.0f, 30.0f, 20.0f}},
        // Past the vertical, the same rotation is reported the other way round.
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in);
        Vector3 out = Quaternion::Euler(c.in).eulerAngles();
        // The tolerance is in degrees and wider than the default, because float error in the pitch
        // grows near the vertical, as in the row with 89.
        EXPECT_TRUE(Near(out, c.out, 2e-3f));
        for (int i = 0; i < 3; ++i) {
            // Near would accept -0.001 where 0 is expected, so the range is checked separately.
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesAtTheGimbalLockPutTheTurnIntoY) {
    // At a pitch of 90 or -90 the y and z turns share one axis, so only their combination is
    // defined. (90, 30, 20) is the same rotation as (90, 10, 0), and (-90, 30, 20) the same as
    // (-90, 50, 0).
    const Vector3 angles[] = {{90.0f, 30.0f, 20.0f}, {-90.0f, 30.0f, 20.0f}, {270.0f, -50.0f, 100.0f}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(::testing::Message() << e);
        Quaternion q = Quaternion::Euler(e);
        Vector3 out = q.eulerAngles();
        EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y));
        EXPECT_EQ(out.z, 0.0f);
        // The angles differ from the input, so the rotations are compared instead.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(out), q, 1e-4f));
    }
}

TEST(Quaternion, NinetyDegreesAboutEachAxisFollowsTheLeftHandedAxes) {
    struct Case {
        Quaternion rotation;
        Vector3 in, out;
    };
    // Each quarter turn is built once from an axis and once from Euler angles, so both have to
    // agree on the direction; the last row turns backwards.
    const Case cases[] = {
        {Quaternion::AngleAxis(90.0f, Vector3::up), Vector3::forward, Vector3::right},
        {Quaternion::AngleAxis(90.0f, Vector3::right), Vector3::up, Vector3::forward},
        {Quaternion::AngleAxis(90.0f, Vector3::forward), Vector3::right, Vector3::up},
        {Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::forward, Vector3::right},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::up, Vector3::forward},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::right, Vector3::up},
        {Quaternion::Euler(0.0f, 0.0f, -90.0f), Vector3::up, Vector3::right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rotation << " * " << c.in);
        EXPECT_TRUE(Near(c.rotation * c.in, c.out));
    }
}

TEST(Quaternion, SlerpMidpointHalvesTheAngleTheShortWay) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::up);
    const Quaternion half = Quaternion::AngleAxis(45.0f, Vector3::up);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), half));
    // Without a sign flip the path to -b would be the 270 degree way round, with its middle 135
    // degrees in the wrong direction.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Negated(b), 0.5f), half)) << "b and -b are the same turn";
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b)) << "t is clamped";
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180.0f, Vector3::up)));
    // Normalised linear interpolation matches the arc at the middle by symmetry; at other values
    // of t it can deviate.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), half)) << "the normalised midpoint is on the arc too";
    // Equal ends make the angle zero, and the usual formula would divide by its sine.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(b, b, 0.5f), b));
}

TEST(Quaternion, RotateTowardsTurnsAtMostTheLimit) {
    const Quaternion to = Quaternion::AngleAxis(90.0f, Vector3::forward);
    Quaternion step = Quaternion::RotateTowards(Quaternion::identity, to, 30.0f);
    EXPECT_TRUE(SameRotation(step, Quaternion::AngleAxis(30.0f, Vector3::forward)));
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::identity, to, 120.0f).Equals(to)) << "never past the target";
    // No angle remains, so a step computed as limit / angle would divide by zero.
    EXPECT_TRUE(Quaternion::RotateTowards(to, to, 5.0f).Equals(to));
}

TEST(Quaternion, NormalizingAZeroQuaternionGivesTheIdentity) {
    Quaternion q;
    EXPECT_TRUE(q.Equals({0.0f, 0.0f, 0.0f, 0.0f})) << "a default quaternion is zero, not the identity";
    // Dividing by a length of zero would give NaN, so the identity stands in.
    EXPECT_TRUE(q.normalized().Equals(Quaternion::identity));
    q.Normalize();
    EXPECT_TRUE(q.Equals(Quaternion::identity));
    EXPECT_TRUE(Quaternion(0.0f, 0.0f, 0.0f, 2.0f).normalized().Equals(Quaternion::identity));
    // The length is sqrt(9 + 16) = 5.
    EXPECT_TRUE(SameRotation(Quaternion(0.0f, 3.0f, 0.0f, 4.0f).normalized(), {0.0f, 0.6f, 0.0f, 0.8f}));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(20.0f, -75.0f, 130.0f);
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
}

TEST(Quaternion, EqualityIsApproximateAndAngleIgnoresTheSign) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // Equality absorbs a change of 0.0001 degrees but not one of a whole degree.
    EXPECT_TRUE(q == Quaternion::Euler(10.0f, 20.0f, 30.0001f));
    EXPECT_FALSE(q == Quaternion::Euler(10.0f, 20.0f, 31.0f));
    EXPECT_FALSE(q == Negated(q)) << "the negation turns alike but is not ==";
    // The result has to be exactly 0, although rounding can leave the dot product just below 1 in
    // magnitude.
    EXPECT_EQ(Quaternion::Angle(q, Negated(q)), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(60.0f, Vector3::right)), 60.0f, 1e-3f);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    // Lengths do not matter, as the third row shows. For opposite directions the cross product is
    // zero and gives no axis; any perpendicular axis will do, so the loop checks only the unit
    // length and where from ends up.
    const Case cases[] = {
        {Vector3::right, Vector3::up},
        {{1.0f, 2.0f, 3.0f}, {-4.0f, 0.5f, 2.0f}},
        {Vector3::up, Vector3::up * 5.0f},
        {Vector3::up, Vector3::down},
        {Vector3::right, Vector3::left},
        {Vector3::forward, Vector3::back},
        {{1.0f, 2.0f, 3.0f}, {-1.0f, -2.0f, -3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
    }
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero, Vector3::up).Equals(Quaternion::identity));
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUpwards) {
    Quaternion q = Quaternion::LookRotation(Vector3::right);
    EXPECT_TRUE(Near(q * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(q * Vector3::up, Vector3::up));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::up), Quaternion::identity));

    Quaternion tilted = Quaternion::LookRotation({0.0f, 1.0f, 1.0f}, Vector3::up);
    EXPECT_TRUE(Near(tilted * Vector3::forward, Vector3(0.0f, 1.0f, 1.0f).normalized()));
    // Up has to tilt to stay perpendicular to forward, becoming about (0, 0.71, -0.71), so only
    // its upward part is checked.
    EXPECT_GT((tilted * Vector3::up).y, 0.0f);
    EXPECT_TRUE(Near(tilted * Vector3::right, Vector3::right));

    // Forward and up are parallel, so their cross product gives no sideways axis and another has
    // to be chosen.
    Quaternion straightUp = Quaternion::LookRotation(Vector3::up, Vector3::up);
    EXPECT_TRUE(Near(straightUp * Vector3::forward, Vector3::up)) << "an up along forward still looks there";
}

TEST(Quaternion, LookRotationOfAZeroDirectionLogsAndGivesTheIdentity) {
    std::vector<std::string> logged;
    Debug::SetConsoleEnabled(false);
    // The sink holds a reference to the local vector, so it must be removed before the test
    // returns. Console output is off only around the call, and both settings are restored before
    // the checks.
    auto sink = Debug::AddSink([&](const LogEntry& e) { logged.push_back(e.message); });
    Quaternion q = Quaternion::LookRotation(Vector3::zero);
    Debug::RemoveSink(sink);
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(q.Equals(Quaternion::identity));
    // Comparing the whole list also proves that exactly one message was logged.
    EXPECT_EQ(logged, std::vector<std::string>{"Look rotation viewing vector is zero"});
}

}  // namespace
}  // namespace engine
