/*
 * Checks that Vector4 operations count w like the other components, using inputs whose results
 * depend on it.
 */
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector4, ProjectNormalizeAndDistanceUseAllFourComponents) {
    // Only w lies along the target: 4 * 2 = 8 over the squared length 4 gives 2, and 2 * 2 = 4.
    EXPECT_TRUE(Vector4::Project({1.0f, 2.0f, 3.0f, 4.0f}, {0.0f, 0.0f, 0.0f, 2.0f}) == Vector4(0.0f, 0.0f, 0.0f, 4.0f));
    EXPECT_TRUE(Vector4::Project({1.0f, 2.0f, 3.0f, 4.0f}, Vector4::zero).Equals(Vector4::zero));
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 5.0f).normalized() == Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Vector4(1e-6f, 0.0f, 0.0f, 0.0f).normalized().Equals(Vector4::zero));
    EXPECT_FLOAT_EQ(Vector4::Distance(Vector4::zero, {1.0f, 1.0f, 1.0f, 1.0f}), 2.0f);
    EXPECT_FLOAT_EQ(Vector4::Dot({1.0f, 2.0f, 3.0f, 4.0f}, Vector4::one), 10.0f);
}

}  // namespace
}  // namespace engine
