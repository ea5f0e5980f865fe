#pragma once
// A 4x4 transformation matrix of floats acting on column vectors (M * v), stored
// column by column: mRC is row R, column C, and the members lie in the order
// m00 m10 m20 m30 m01 ... m33, so operator[](i) is row i % 4 of column i / 4.
// A default matrix is all zeros: write identity.
//
// Decision: inverse() copes with matrices that flatten an axis (a zero scale).
// When the 3x3 part of an affine matrix is singular, or nearly so (its columns,
// once normalised, span a volume below 1e-5), it is replaced by its pseudo-inverse:
// what the matrix keeps is inverted and what it flattens maps to 0, and then the
// translation is undone. For a TRS with a zero scale axis that is the inverse
// with 1/0 taken as 0 on that axis: a point maps back to its local coordinates
// with 0 on the flattened axis. Nothing comes out NaN or infinite. A singular
// projective matrix (bottom row not 0 0 0 1) inverts to the zero matrix.
#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Element i in storage order (column-major), 0 to 15; otherwise throws IndexOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const;
    // Element at row and column, each 0 to 3; otherwise throws IndexOutOfRangeException.
    float& operator()(int row, int column) { return (*this)[row + column * 4]; }
    float operator()(int row, int column) const { return (*this)[row + column * 4]; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // Sets this to TRS(position, rotation, scale).
    void SetTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        *this = TRS(position, rotation, scale);
    }

    // Translation, rotation and scale applied to a point: scale first, then
    // rotation, then translation.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }

    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // Exact comparison (== is approximate).
    bool Equals(const Matrix4x4& other) const;
    // The translation column.
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    // Lengths of the first three columns; x is negative when the matrix mirrors.
    Vector3 lossyScale() const;
    // The rotation part, read from the forward and up columns (scale and shear
    // removed); identity when they are both flattened.
    Quaternion rotation() const;

    // A point through the full matrix, divided by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // A point through the affine part only (faster; the bottom row is ignored).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // A direction through the 3x3 part: no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    // Equal when every column is (approximately, as Vector4 compares).
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f},
                                               {0.0f, 1.0f, 0.0f, 0.0f},
                                               {0.0f, 0.0f, 1.0f, 0.0f},
                                               {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

// Prints the four rows, one "(a, b, c, d)" per line.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace engine
