/*
 * Builds, multiplies, inverts and applies 4x4 float matrices that act on column vectors, and reads
 * scale and rotation back out of them. ToElements and FromElements move the named fields to and
 * from a flat array, so that the product, Equals and the general inverse can work by index.
 * inverse() has two routes: a bottom row of 0 0 0 1 leads to AffineInverse, which tries
 * RegularInverse and falls back on PseudoInverse when that fails; other matrices go through
 * Cofactors and give zero when they cannot be inverted.
 */
#include "engine/math/Matrix4x4.h"

#include <array>
#include <cmath>

#include "FloatText.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

using Elements = std::array<float, 16>;  // storage order: index = row + column * 4

// Maps a flat index to its field, column by column: index 1 is m10 and index 4 is m01. Both index
// operators and the array conversions depend on this order, whatever the order in which the fields
// are declared.
constexpr float Matrix4x4::* kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

Elements ToElements(const Matrix4x4& m) {
    Elements e;
    for (int i = 0; i < 16; ++i) e[i] = m.*kElements[i];
    return e;
}

Matrix4x4 FromElements(const Elements& e) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m.*kElements[i] = e[i];
    return m;
}

bool AllFinite(const Elements& e) {
    for (float v : e)
        if (!std::isfinite(v)) return false;
    return true;
}

// Columns spanning less than this fraction of a unit cube once normalised (or two
// columns closer to parallel than this sine) are taken as flattened: inverting
// them would only blow rounding noise up.
constexpr float kFlat = 1e-5f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Of the three vectors taken in pairs, the cross product of the pair closest to
// perpendicular, and that pair's sine (|a x b| / (|a| |b|)); zero if none has one.
Vector3 LargestCross(const Vector3 (&v)[3], float& sine) {
    Vector3 best;
    sine = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const Vector3& a = v[i];
        // The pairs are (0, 1), (1, 2) and (2, 0).
        const Vector3& b = v[(i + 1) % 3];
        Vector3 cross = Vector3::Cross(a, b);
        float lengths = a.magnitude() * b.magnitude();
        // Dividing by the lengths compares angles rather than sizes, so a short but independent
        // vector still counts. The lengths test keeps a zero vector from causing 0 / 0.
        if (lengths > 0.0f && cross.magnitude() / lengths > sine) {
            sine = cross.magnitude() / lengths;
            best = cross;
        }
    }
    return best;
}

// Inverse rows of the 3x3 matrix with columns c, or false when it is flattened.
bool RegularInverse(const Vector3 (&c)[3], Vector3 (&rows)[3]) {
    float lengths[3] = {c[0].magnitude(), c[1].magnitude(), c[2].magnitude()};
    // Written as a negated test so that a NaN length is refused as well as a zero one.
    if (!(lengths[0] > 0.0f && lengths[1] > 0.0f && lengths[2] > 0.0f)) return false;
    // Measured on unit columns, so that a small scale is not taken for a flattened one: a uniform
    // scale of 0.0001 has a determinant of 1e-12 but a volume of 1.
    float volume = Vector3::Dot(c[0] / lengths[0], Vector3::Cross(c[1] / lengths[1], c[2] / lengths[2]));
    if (!(std::fabs(volume) > kFlat)) return false;
    float det = Vector3::Dot(c[0], Vector3::Cross(c[1], c[2]));
    // Each row is perpendicular to the two other columns, and its product with its own column is
    // det / det = 1.
    rows[0] = Vector3::Cross(c[1], c[2]) / det;
    rows[1] = Vector3::Cross(c[2], c[0]) / det;
    rows[2] = Vector3::Cross(c[0], c[1]) / det;
    // det can still underflow to 0 or overflow for extreme scales; the rows are then rejected and
    // the caller turns to PseudoInverse.
    return Finite(rows[0]) && Finite(rows[1]) && Finite(rows[2]);
}

// Rows of the pseudo-inverse of a flattened 3x3 matrix with columns c: what the
// matrix keeps is inverted, what it flattens maps to 0.
void PseudoInverse(const Vector3 (&c)[3], Vector3 (&rows)[3]) {
    float columnSine = 0.0f;
    // The cross product of two independent columns is perpendicular to everything the matrix can
    // produce. It serves as m in the rank 2 case.
    Vector3 leftNull = LargestCross(c, columnSine);
    // This is |M|^2 of the rank 1 case: a lone column (2, 0, 0) gives 4 and a first row of (0.5,
    // 0, 0), which undoes the factor 2.
    float sqrNorm = c[0].sqrMagnitude() + c[1].sqrMagnitude() + c[2].sqrMagnitude();
    if (!(sqrNorm > 0.0f)) {
        rows[0] = rows[1] = rows[2] = Vector3::zero;
    } else if (columnSine <= kFlat) {
        // Rank 1, M = u v^T: the pseudo-inverse is M^T / |M|^2.
        for (int i = 0; i < 3; ++i) rows[i] = c[i] / sqrNorm;
    } else {
        // Rank 2. With unit n spanning what M flattens (M n = 0) and unit m across
        // its image (m^T M = 0), M + m n^T is regular and its inverse is M+ + n m^T.
        Vector3 r[3] = {{c[0].x, c[1].x, c[2].x}, {c[0].y, c[1].y, c[2].y}, {c[0].z, c[1].z, c[2].z}};
        float rowSine = 0.0f;
        // Perpendicular to the rows, hence M n = 0. The sine is only needed by the call.
        Vector3 n = LargestCross(r, rowSine).normalized();
        Vector3 m = leftNull.normalized();
        // Fills the lost direction with a unit one. Scale (2, 4, 0) has m = n = (0, 0, 1), so the
        // columns become those of scale (2, 4, 1), which can be inverted.
        Vector3 a[3] = {c[0] + m * n.x, c[1] + m * n.y, c[2] + m * n.z};
        Vector3 inverse[3];
        if (!RegularInverse(a, inverse)) {
            rows[0] = rows[1] = rows[2] = Vector3::zero;
        } else {
            // Takes the added direction out again: in that example the rows (0.5, 0, 0) and (0,
            // 0.25, 0) stay, and (0, 0, 1) becomes 0.
            rows[0] = inverse[0] - m * n.x;
            rows[1] = inverse[1] - m * n.y;
            rows[2] = inverse[2] - m * n.z;
        }
    }
    // A row that overflowed is zeroed, so that no infinity or NaN from it reaches the caller.
    for (Vector3& row : rows)
        if (!Finite(row)) row = Vector3::zero;
}

// Inverse of an affine matrix (bottom row 0 0 0 1); see the header for the
// flattened case.
Matrix4x4 AffineInverse(const Matrix4x4& m) {
    Vector3 c[3] = {{m.m00, m.m10, m.m20}, {m.m01, m.m11, m.m21}, {m.m02, m.m12, m.m22}};
    Vector3 translation{m.m03, m.m13, m.m23};
    Vector3 rows[3];
    // A failed RegularInverse may have left values in rows; PseudoInverse overwrites all three.
    if (!RegularInverse(c, rows)) PseudoInverse(c, rows);
    // Undoing y = M x + translation gives x = rows * y - rows * translation. With scale 2 and an
    // offset of 6 the new offset is -3.
    Vector3 t{-Vector3::Dot(rows[0], translation), -Vector3::Dot(rows[1], translation),
              -Vector3::Dot(rows[2], translation)};
    // The constructor takes columns, so each argument gathers one component from all three rows.
    return Matrix4x4({rows[0].x, rows[1].x, rows[2].x, 0.0f}, {rows[0].y, rows[1].y, rows[2].y, 0.0f},
                     {rows[0].z, rows[1].z, rows[2].z, 0.0f}, {t.x, t.y, t.z, 1.0f});
}

// Inverse by cofactors; `det` receives the determinant.
Elements Cofactors(const Elements& a, float& det) {
    Elements inv;
    // These are the signed 3x3 minors, already transposed but not yet divided by the determinant;
    // inverse() does that. For the diagonal 2, 3, 4, 2, inv[0] is 24 and det is 48, which makes
    // the final element 0.5.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column of a, whose cofactors are the first row of inv, so no further
    // minors are needed.
    det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return inv;
}

}  // namespace

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index >= 16) throw IndexOutOfRangeException("Invalid matrix index!");
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const {
    if (index < 0 || index >= 16) throw IndexOutOfRangeException("Invalid matrix index!");
    return this->*kElements[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& q, const Vector3& scale) {
    // The products assume a unit quaternion; with another length the 3x3 part is no longer a pure
    // rotation times the scale.
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    // Each of the first three columns is a rotated axis times its scale, so a point is scaled,
    // then rotated, then moved. A quarter turn about z makes the first column (0, scale.x, 0).
    return Matrix4x4({(1.0f - (yy + zz)) * scale.x, (xy + wz) * scale.x, (xz - wy) * scale.x, 0.0f},
                     {(xy - wz) * scale.y, (1.0f - (xx + zz)) * scale.y, (yz + wx) * scale.y, 0.0f},
                     {(xz + wy) * scale.z, (yz - wx) * scale.z, (1.0f - (xx + yy)) * scale.z, 0.0f},
                     {position.x, position.y, position.z, 1.0f});
}

Matrix4x4 Matrix4x4::inverse() const {
    // The comparison is exact. The route matters for flattened matrices: this one gives a
    // pseudo-inverse, the general one below gives zero.
    if (m30 == 0.0f && m31 == 0.0f && m32 == 0.0f && m33 == 1.0f) return AffineInverse(*this);
    float det = 0.0f;
    Elements inv = Cofactors(ToElements(*this), det);
    if (det == 0.0f || !std::isfinite(det)) return zero;
    for (float& v : inv) v /= det;
    // A tiny but nonzero det can still overflow the division.
    if (!AllFinite(inv)) return zero;
    return FromElements(inv);
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) t(column, row) = (*this)(row, column);
    return t;
}

float Matrix4x4::determinant() const {
    float det = 0.0f;
    // Only det is wanted here; the returned elements are dropped.
    Cofactors(ToElements(*this), det);
    return det;
}

bool Matrix4x4::isIdentity() const { return Equals(identity); }

// Exact float comparison: 0 equals -0, and a matrix holding NaN does not even equal itself.
bool Matrix4x4::Equals(const Matrix4x4& other) const { return ToElements(*this) == ToElements(other); }

Vector3 Matrix4x4::lossyScale() const {
    Vector3 c0{m00, m10, m20}, c1{m01, m11, m21}, c2{m02, m12, m22};
    Vector3 scale{c0.magnitude(), c1.magnitude(), c2.magnitude()};
    // A negative determinant means the axes are mirrored, but not which of them was negated, so
    // the sign goes to x: scale (1, -1, 1) reads back as (-1, 1, 1).
    if (Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0.0f) scale.x = -scale.x;
    return scale;
}

Quaternion Matrix4x4::rotation() const {
    Vector3 right{m00, m10, m20}, up{m01, m11, m21}, forward{m02, m12, m22};
    // A flattened axis is rebuilt from the other two (right x up = forward).
    if (forward.sqrMagnitude() == 0.0f) forward = Vector3::Cross(right, up);
    // Runs after forward is rebuilt, so it can use the result. If both were zero, both stay zero
    // and the length test below returns identity.
    if (up.sqrMagnitude() == 0.0f) up = Vector3::Cross(forward, right);
    float forwardLength = forward.magnitude();
    float upLength = up.magnitude();
    if (!(forwardLength > 0.0f) || !(upLength > 0.0f)) return Quaternion::identity;
    // Dividing by the lengths removes the scale. right is not passed on, because LookRotation
    // derives it from the other two.
    return Quaternion::LookRotation(forward / forwardLength, up / upLength);
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 r = MultiplyPoint3x4(p);
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // The perspective divide; for an affine matrix w is 1 and the result equals MultiplyPoint3x4.
    return r / w;
}

// Ignores the bottom row, so it matches MultiplyPoint only where that row is 0 0 0 1.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the translation column, as suits directions and offsets: moving the origin does not
// change them.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Each element is a row of a times a column of b, so a * b applies b to a vector first and a
    // second.
    Elements ea = ToElements(a), eb = ToElements(b), r{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            r[row + column * 4] = ea[row] * eb[column * 4] + ea[row + 4] * eb[1 + column * 4] +
                                  ea[row + 8] * eb[2 + column * 4] + ea[row + 12] * eb[3 + column * 4];
    return FromElements(r);
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    // Compares through Vector4's own operator, unlike Equals, which compares the raw floats.
    for (int i = 0; i < 4; ++i)
        if (a.GetColumn(i) != b.GetColumn(i)) return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    // Prints by rows, one to a line, although the flat index runs down the columns.
    for (int row = 0; row < 4; ++row) {
        if (row > 0) out << '\n';
        Vector4 r = m.GetRow(row);
        detail::WriteFloats(out, {r.x, r.y, r.z, r.w});
    }
    return out;
}

}  // namespace engine
