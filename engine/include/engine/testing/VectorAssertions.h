#pragma once
// Tolerant comparisons of points for tests, with readable failure messages:
//   EXPECT_TRUE(Near(item->transform()->position(), {1, 2, 0}, 0.01f));
// ExpectPositionAfter steps the driver and checks a transform's world position.
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/testing/FrameDriver.h"

namespace engine {
class Transform;
}

namespace engine::testing {

::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance = 0.001f);
::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 0.001f);

// Runs `frames` frames, then compares the transform's world position (fails when
// the transform was destroyed meanwhile).
::testing::AssertionResult PositionAfter(FrameDriver& driver, int frames, Transform* transform,
                                         const Vector3& expected, float tolerance = 0.001f);

}  // namespace engine::testing
