/*
 * Compares vectors, rotations and matrices component by component within an absolute tolerance.
 * Near and SameRotation reach a verdict and pass it to Report, which formats both values only on
 * failure, so EXPECT_TRUE can print them.
 */
#pragma once
// Tolerance comparisons for the math tests, with readable failure messages.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::testing_math {

// The loop is bounded by a alone, so b must hold at least as many values.
inline bool ComponentsNear(std::initializer_list<float> a, std::initializer_list<float> b, float tolerance) {
    auto ib = b.begin();
    for (float va : a) {
        float vb = *ib++;
        // Written as a negated <= so that a NaN difference counts as a mismatch; with > it would
        // pass.
        if (!(std::fabs(va - vb) <= tolerance)) return false;
    }
    return true;
}

// T needs a stream operator, as both values are printed.
template <class T>
::testing::AssertionResult Report(bool ok, const T& actual, const T& expected, float tolerance) {
    if (ok) return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << actual << "\n  differs from\n" << expected << "\n  by more than " << tolerance;
    return ::testing::AssertionFailure() << text.str();
}

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    return Report(ComponentsNear({actual.x, actual.y, actual.z}, {expected.x, expected.y, expected.z}, tolerance),
                  actual, expected, tolerance);
}

// Equal as rotations: q and -q turn alike.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-5f) {
    // The sign is flipped for all four components at once; flipping only some of them would
    // describe another rotation.
    bool same = ComponentsNear({actual.x, actual.y, actual.z, actual.w},
                               {expected.x, expected.y, expected.z, expected.w}, tolerance) ||
                ComponentsNear({actual.x, actual.y, actual.z, actual.w},
                               {-expected.x, -expected.y, -expected.z, -expected.w}, tolerance);
    return Report(same, actual, expected, tolerance);
}

inline ::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    bool ok = true;
    // Once false, ok stays false, and a NaN element fails here too.
    for (int i = 0; i < 16; ++i) ok = ok && std::fabs(actual[i] - expected[i]) <= tolerance;
    return Report(ok, actual, expected, tolerance);
}

inline bool AllFinite(const Matrix4x4& m) {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m[i])) return false;
    return true;
}

}  // namespace engine::testing_math
