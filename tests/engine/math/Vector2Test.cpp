/*
 * Checks the angles, arithmetic and tolerance of Vector2, including the inputs that have no usable
 * direction.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    struct Case {
        Vector2 from, to;
        float angle;
    };
    const Case cases[] = {
        {Vector2::right, Vector2::up, 90.0f},
        {Vector2::up, Vector2::right, -90.0f},
        {Vector2::right, {1.0f, 1.0f}, 45.0f},
        {Vector2::right, {1.0f, -1.0f}, -45.0f},
        {Vector2::right, Vector2::left, 180.0f},
        {Vector2::right, Vector2::zero, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        EXPECT_FLOAT_EQ(Vector2::SignedAngle(c.from, c.to), c.angle);
        // Angle carries no sign, so the expected value is the magnitude of the signed one: -45
        // becomes 45.
        EXPECT_FLOAT_EQ(Vector2::Angle(c.from, c.to), c.angle < 0.0f ? -c.angle : c.angle);
    }
}

TEST(Vector2, ArithmeticIsComponentWiseAndEqualityApproximate) {
    Vector2 a{2.0f, 3.0f};
    EXPECT_TRUE((a * Vector2(2.0f, -1.0f)).Equals({4.0f, -3.0f}));
    EXPECT_TRUE((a / Vector2(2.0f, 3.0f)).Equals(Vector2::one));
    EXPECT_TRUE((-a + a * 2.0f).Equals(a));
    // A difference of about 1e-6 still counts as equal, while the 1e-4 on the next line does not.
    EXPECT_TRUE(a == Vector2(2.000001f, 3.0f));
    EXPECT_TRUE(a != Vector2(2.0001f, 3.0f));
    EXPECT_TRUE(Vector2::Reflect({1.0f, -1.0f}, Vector2::up) == Vector2(1.0f, 1.0f));
    // A length of 1e-6 is too short to give a direction, so the result is zero and not a unit
    // vector.
    EXPECT_TRUE(Vector2(1e-6f, 0.0f).normalized().Equals(Vector2::zero));
    // The step of 5 is longer than the distance of 4 and must not overshoot the target.
    EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero, {0.0f, 4.0f}, 5.0f).Equals({0.0f, 4.0f}));
    EXPECT_THROW(a[2], IndexOutOfRangeException);
}

}  // namespace
}  // namespace engine
