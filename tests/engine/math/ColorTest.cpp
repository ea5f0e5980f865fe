/*
 * Checks colour interpolation, component-wise arithmetic, tolerant equality, default alpha and
 * index bounds on float colours.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

TEST(Color, LerpClampsAndArithmeticIsComponentWise) {
    // Black is opaque, so alpha stays 1 while the other components reach 0.5; clear starts from
    // alpha 0.
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(Color::Lerp(Color::clear, Color::white, 2.0f) == Color::white);
    // Unclamped, t = -1 extrapolates backwards: 0 + (1 - 0) * -1 = -1 in red and alpha.
    EXPECT_TRUE(Color::LerpUnclamped(Color::clear, Color::red, -1.0f) == Color(-1.0f, 0.0f, 0.0f, -1.0f));
    EXPECT_TRUE(Color(0.5f, 0.2f, 1.0f, 1.0f) * Color(0.5f, 0.5f, 0.5f, 0.5f) == Color(0.25f, 0.1f, 0.5f, 0.5f));
    EXPECT_TRUE(Color::white * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(Color::red + Color::blue == Color(1.0f, 0.0f, 1.0f, 2.0f)) << "no clamping";
    EXPECT_TRUE(Color(0.1f, 0.2f, 0.3f) == Color(0.1000001f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f) << "a default colour is clear";
    EXPECT_FLOAT_EQ(Color::yellow.g, 0.921568632f);
    EXPECT_THROW(Color::white[4], IndexOutOfRangeException);
}

}  // namespace
}  // namespace engine
