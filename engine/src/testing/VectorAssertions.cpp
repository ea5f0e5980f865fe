/*
 * Provides test assertions that compare vectors within a tolerance, one of them after running some
 * frames.
 */
#include "engine/testing/VectorAssertions.h"

#include <cmath>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine::testing {

::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance) {
    // Each axis is compared alone, so with a tolerance of 0.1 an offset of (0.09, 0.09) passes
    // although its length is about 0.13. A NaN fails, as comparisons with it are false.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

::testing::AssertionResult PositionAfter(FrameDriver& driver, int frames, Transform* transform,
                                         const Vector3& expected, float tolerance) {
    // The frames may destroy the transform, so it is held by a Ref that can be tested afterwards
    // instead of by the bare pointer.
    Ref<Transform> handle(transform);
    driver.Step(frames);
    if (!handle) return ::testing::AssertionFailure() << "the transform was destroyed within " << frames << " frames";
    auto result = Near(handle->position(), expected, tolerance);
    // Only a failure gets the frame count added.
    if (!result) result << " after " << frames << " frames";
    return result;
}

}  // namespace engine::testing
