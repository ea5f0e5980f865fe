/*
 * Checks 4x4 transforms: building from position, rotation and scale, element layout, products,
 * inverses and splitting back into parts. Expected points are often computed by another route,
 * such as the quaternion directly or two transforms applied in turn. The inverse tests go from
 * regular matrices to flattened ones, which have no true inverse, and then to a projective one.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

using testing_math::AllFinite;
using testing_math::Near;
using testing_math::SameRotation;

// The parts that Make combines; euler is in degrees.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

Matrix4x4 Make(const Pose& p) { return Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale); }

// All components differ in size and none is zero, so a swapped axis or a lost sign changes the
// result.
const Vector3 kProbe{0.7f, -1.3f, 2.1f};

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
    const Quaternion q = Quaternion::Euler(30.0f, 60.0f, -20.0f);
    const Vector3 scale{2.0f, 0.5f, -3.0f};
    const Vector3 position{5.0f, -6.0f, 7.0f};
    Matrix4x4 m = Matrix4x4::TRS(position, q, scale);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(kProbe), q * Vector3::Scale(scale, kProbe) + position));
    // The last row is (0, 0, 0, 1), so w is 1 and the perspective divide changes nothing.
    EXPECT_TRUE(Near(m.MultiplyPoint(kProbe), m.MultiplyPoint3x4(kProbe)));
    EXPECT_TRUE(Near(m.MultiplyVector(kProbe), q * Vector3::Scale(scale, kProbe))) << "no translation";
    EXPECT_TRUE(Near(m.GetPosition(), position));
}

TEST(Matrix4x4, StorageIsColumnMajorWithRowColumnNames) {
    Matrix4x4 m = Matrix4x4::TRS({5.0f, 6.0f, 7.0f}, Quaternion::identity, Vector3::one);
    EXPECT_EQ(m.m03, 5.0f);
    // The flat index is row + 4 * column, so row 0 of column 3 is 12.
    EXPECT_EQ(m[12], 5.0f);
    EXPECT_EQ(m(1, 3), 6.0f);
    EXPECT_TRUE(m.GetColumn(3).Equals({5.0f, 6.0f, 7.0f, 1.0f}));
    EXPECT_TRUE(m.GetRow(0).Equals({1.0f, 0.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(m.transpose().GetRow(3).Equals({5.0f, 6.0f, 7.0f, 1.0f}));
    m.SetColumn(0, {1.0f, 2.0f, 3.0f, 4.0f});
    // The first digit of a name is the row, so the second value of column 0 lands in m10.
    EXPECT_EQ(m.m10, 2.0f);
    EXPECT_EQ(m.m30, 4.0f);
    m.SetRow(2, {9.0f, 8.0f, 7.0f, 6.0f});
    EXPECT_EQ(m.m21, 8.0f);
    EXPECT_EQ(m.m23, 6.0f);
    EXPECT_THROW(m[16], IndexOutOfRangeException);
    EXPECT_THROW(m.GetColumn(4), IndexOutOfRangeException);
    EXPECT_TRUE(Matrix4x4().Equals(Matrix4x4::zero));
}

TEST(Matrix4x4, ProductComposesTheTransforms) {
    Matrix4x4 parent = Make({{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {2.0f, 2.0f, 2.0f}});
    Matrix4x4 child = Make({{0.5f, 0.0f, -1.0f}, {10.0f, 0.0f, 45.0f}, {1.0f, 3.0f, 1.0f}});
    // The right-hand factor acts first: the child maps the point into the parent's space, then the
    // parent maps it on.
    EXPECT_TRUE(Near((parent * child).MultiplyPoint(kProbe), parent.MultiplyPoint(child.MultiplyPoint(kProbe)), 1e-4f));
    EXPECT_TRUE(Near(parent * Matrix4x4::identity, parent));
    Vector4 p4 = parent * Vector4(kProbe.x, kProbe.y, kProbe.z, 1.0f);
    EXPECT_TRUE(Near(Vector3(p4), parent.MultiplyPoint(kProbe)));
}

TEST(Matrix4x4, InverseOfARegularTRSGivesTheIdentity) {
    // The rows include a mirror, a pitch of 90 degrees, and a scale of 0.001 that must still be
    // inverted to 1000 and not be taken for a flattened axis.
    const Pose poses[] = {
        {Vector3::zero, Vector3::zero, Vector3::one},
        {{1.0f, -2.0f, 3.0f}, {10.0f, 20.0f, 30.0f}, {1.0f, 1.0f, 1.0f}},
        {{-4.0f, 0.5f, 9.0f}, {-70.0f, 200.0f, 15.0f}, {2.0f, 0.25f, 5.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 45.0f}, {-1.0f, 1.0f, 1.0f}},
        {{1.0f, 0.5f, -3.0f}, {90.0f, 0.0f, 0.0f}, {0.001f, 1000.0f, 1.0f}},
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(::testing::Message() << p.position << p.euler << p.scale);
        Matrix4x4 m = Make(p);
        Matrix4x4 inverse = m.inverse();
        // Both orders are checked, since the inverse has to work from either side.
        EXPECT_TRUE(Near(m * inverse, Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(Near(inverse * m, Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(Near(inverse.MultiplyPoint(m.MultiplyPoint(kProbe)), kProbe, 1e-3f));
    }
}

TEST(Matrix4x4, InverseWithAZeroScaleAxisIsFiniteAndMapsPointsBackWithZeroOnThatAxis) {
    const Vector3 scales[] = {{2.0f, 0.0f, 3.0f}, {0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f},
                              {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 0.0f}};
    for (const Vector3& scale : scales) {
        SCOPED_TRACE(::testing::Message() << scale);
        Matrix4x4 m = Make({{3.0f, -1.0f, 2.0f}, {15.0f, -40.0f, 70.0f}, scale});
        Matrix4x4 inverse = m.inverse();
        // Stops the test here, as a NaN or infinity would make the comparisons below meaningless.
        ASSERT_TRUE(AllFinite(inverse)) << inverse;
        // Holds 1 for axes that survive and 0 for flattened ones. With scale (2, 0, 3) the probe
        // comes back as (0.7, 0, 2.1), because its y was lost.
        Vector3 kept{scale.x != 0.0f ? 1.0f : 0.0f, scale.y != 0.0f ? 1.0f : 0.0f, scale.z != 0.0f ? 1.0f : 0.0f};
        EXPECT_TRUE(Near(inverse.MultiplyPoint(m.MultiplyPoint(kProbe)), Vector3::Scale(kProbe, kept), 1e-4f));
        EXPECT_TRUE(Near(m.MultiplyPoint(inverse.MultiplyPoint(m.MultiplyPoint(kProbe))), m.MultiplyPoint(kProbe),
                         1e-4f))
            << "points on the flattened plane survive the round trip";
    }
}

TEST(Matrix4x4, InverseOfAFlattenedParentWithARotatedChildRoundTripsPointsOnItsPlane) {
    // Neither column of the product is zero, but two of them are parallel.
    Matrix4x4 parent = Make({{1.0f, 1.0f, 0.0f}, Vector3::zero, {1.0f, 0.0f, 1.0f}});
    Matrix4x4 child = Make({{0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 33.0f}, Vector3::one});
    // The child's turn about z mixes x and y before the parent drops y: column 0 becomes (cos 33°,
    // 0, 0) and column 1 (-sin 33°, 0, 0). Looking for a zero column would therefore miss this
    // flattening.
    Matrix4x4 world = parent * child;
    Matrix4x4 inverse = world.inverse();
    ASSERT_TRUE(AllFinite(inverse)) << inverse;
    Vector3 onPlane = world.MultiplyPoint(kProbe);
    EXPECT_TRUE(Near(world.MultiplyPoint(inverse.MultiplyPoint(onPlane)), onPlane, 1e-4f));
    EXPECT_TRUE(Near(inverse.MultiplyVector(Vector3::up), Vector3::zero)) << "the flattened direction maps to 0";
}

TEST(Matrix4x4, InverseOfAProjectiveMatrix) {
    // The arguments are columns, so the last row is (0, 0, -1, 0) and w becomes -z.
    Matrix4x4 m({1.5f, 0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f, 0.0f}, {0.2f, 0.1f, -1.02f, -1.0f},
                {0.0f, 0.0f, -0.2f, 0.0f});
    EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity, 1e-5f));
    EXPECT_NEAR(m.determinant(), 1.5f * 2.0f * -0.2f, 1e-6f);
    // Before the divide the point is (-0.4, -0.2, 1.84) with w = 2.
    Vector3 p = m.MultiplyPoint({0.0f, 0.0f, -2.0f});
    EXPECT_TRUE(Near(p, {-0.2f, -0.1f, 0.92f})) << "divided by w = 2";

    Matrix4x4 singular = m;
    // Two equal columns make the determinant zero. This matrix is projective, and its inverse is
    // the zero matrix, not the partial inverse that flattened transforms get.
    singular.SetColumn(1, m.GetColumn(0));
    EXPECT_TRUE(singular.inverse().Equals(Matrix4x4::zero));
}

TEST(Matrix4x4, LossyScaleAndRotationComeBackFromTRS) {
    // A matrix shows that it mirrors but not along which axis, since another rotation explains a
    // mirror on y just as well; the negative sign is expected on x. Where one scale is zero, that
    // axis leaves no direction in the matrix and has to follow from the other two.
    const Pose poses[] = {
        {Vector3::zero, {10.0f, 20.0f, 30.0f}, {2.0f, 3.0f, 4.0f}},
        {Vector3::one, {-60.0f, 170.0f, 5.0f}, {-2.0f, 1.0f, 1.0f}},
        {Vector3::one, {0.0f, 0.0f, 80.0f}, {0.0f, 2.0f, 1.0f}},
        {Vector3::one, {25.0f, 0.0f, 80.0f}, {1.0f, 2.0f, 0.0f}},
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(::testing::Message() << p.euler << p.scale);
        Matrix4x4 m = Make(p);
        EXPECT_TRUE(Near(m.lossyScale(), p.scale, 1e-5f));
        EXPECT_TRUE(SameRotation(m.rotation(), Quaternion::Euler(p.euler), 1e-5f));
    }
    // With no axis left there is nothing to derive a rotation from.
    EXPECT_TRUE(Matrix4x4::zero.rotation().Equals(Quaternion::identity));
}

}  // namespace
}  // namespace engine
