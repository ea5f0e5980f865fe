/*
 * Fixes the numeric rules of Vector3: which differences equality forgives, when a vector is too
 * short to normalise, and how the geometric helpers behave at zero length. Results that involve
 * rounding are compared with Near or ==, and results that must be exact with Equals. The last
 * tests cover conversion to and from Vector2 and Vector4, indexing, and the printed form.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <sstream>

#include "MathAssertions.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

using testing_math::Near;

TEST(Vector3, EqualityToleratesRoundingButNotRealDifferences) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(a == Vector3(1.000001f, 2.0f, 3.0f));
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.0f) * 3.0f / 3.0f);
    EXPECT_FALSE(a == Vector3(1.00002f, 2.0f, 3.0f)) << "a distance of 2e-5 is a real difference";
    EXPECT_TRUE(a != Vector3(1.0f, 2.0f, 3.001f));
    EXPECT_FALSE(a.Equals(Vector3(1.000001f, 2.0f, 3.0f))) << "Equals is exact";
}

TEST(Vector3, NormalizeTurnsTinyVectorsToZero) {
    struct Case {
        Vector3 value, normalized;
    };
    // The two tiny inputs bracket the cutoff: a length of 2e-5 still becomes a full unit vector,
    // while 9e-6 becomes zero.
    const Case cases[] = {
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
        {{0.0f, 0.0f, -7.0f}, Vector3::back},
        {{2e-5f, 0.0f, 0.0f}, Vector3::right},
        {{9e-6f, 0.0f, 0.0f}, Vector3::zero},
        {Vector3::zero, Vector3::zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value);
        EXPECT_TRUE(Near(c.value.normalized(), c.normalized));
        Vector3 v = c.value;
        v.Normalize();
        // The in-place and the copying form must agree exactly, including on the inputs that
        // collapse to zero.
        EXPECT_TRUE(v.Equals(c.value.normalized()));
    }
}

TEST(Vector3, MoveTowardsStopsExactlyOnTheTarget) {
    const Vector3 target{10.0f, 0.0f, 0.0f};
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, target, 3.0f), {3.0f, 0.0f, 0.0f}));
    // The step of 20 exceeds the distance of 10, so the target itself is expected, which is why
    // this uses the exact Equals and not Near.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, target, 20.0f).Equals(target));
    // Start and target coincide, so there is no direction to divide out; the result must be the
    // target and not NaN.
    EXPECT_TRUE(Vector3::MoveTowards(target, target, 0.0f).Equals(target));
    // A negative step moves away from the target, here from x = 0 to x = -1.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, target, -1.0f), {-1.0f, 0.0f, 0.0f}));
}

TEST(Vector3, CrossAndAnglesFollowTheAxes) {
    // The axes follow in the cyclic order right, up, forward: (1, 0, 0) × (0, 1, 0) = (0, 0, 1).
    // Swapping the operands would flip the sign.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1.0f, 1.0f, 0.0f}, {5.0f, 0.0f, 0.0f}), 45.0f);
    // A zero vector has no direction, so the angle is defined as 0.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    EXPECT_EQ(Vector3::Angle({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}), 0.0f) << "no NaN from acos(1 + rounding)";
}

TEST(Vector3, ProjectReflectAndClampMagnitude) {
    // The length of the second vector cancels out: the dot product 4 * 2 = 8 over the squared
    // length 4 gives 2, and 2 * (0, 2, 0) = (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project({3.0f, 4.0f, 5.0f}, {0.0f, 2.0f, 0.0f}), {0.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(Vector3::Project({3.0f, 4.0f, 5.0f}, Vector3::zero).Equals(Vector3::zero));
    EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), {1.0f, 1.0f, 0.0f}));
    // The length 50 is cut to 5, so each component is scaled by 0.1; the shorter vector below
    // comes back unchanged.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({30.0f, 40.0f, 0.0f}, 5.0f), {3.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(Vector3::ClampMagnitude({1.0f, 1.0f, 0.0f}, 5.0f).Equals({1.0f, 1.0f, 0.0f}));
    // Lerp limits the factor 2 to 1 and stops at the end point, while LerpUnclamped extrapolates
    // beyond it.
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), Vector3::one * 2.0f));
    EXPECT_TRUE(Near(Vector3::Min({1.0f, 5.0f, -2.0f}, {3.0f, 0.0f, -1.0f}), {1.0f, 0.0f, -2.0f}));
    EXPECT_TRUE(Near(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 0.5f, -1.0f}), {2.0f, 1.0f, -3.0f}));
}

TEST(Vector3, ConvertsToAndFromTheOtherVectors) {
    Vector3 fromTwo = Vector2(1.0f, 2.0f);
    EXPECT_TRUE(fromTwo.Equals({1.0f, 2.0f, 0.0f}));
    Vector2 toTwo = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(toTwo.Equals({1.0f, 2.0f}));
    // Widening fills w with 0, and narrowing drops the 4 in w without dividing by it.
    Vector4 toFour = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(toFour.Equals({1.0f, 2.0f, 3.0f, 0.0f}));
    Vector3 fromFour = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_TRUE(fromFour.Equals({1.0f, 2.0f, 3.0f}));
}

TEST(Vector3, IndexerReachesTheComponentsAndRejectsOthers) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    v[2] = 9.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], IndexOutOfRangeException);
    EXPECT_THROW(v[-1], IndexOutOfRangeException);
}

TEST(Vector3, PrintsTheShortestExactText) {
    std::ostringstream text;
    // Covers a fraction with no exact binary form, a whole number that prints without a decimal
    // point, and a value small enough for exponent notation.
    text << Vector3(0.1f, -2.0f, 1e-7f);
    EXPECT_EQ(text.str(), "(0.1, -2, 1e-07)");
}

}  // namespace
}  // namespace engine
