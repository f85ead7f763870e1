#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

/// Column-major, for column vectors: `a * b` applies `b` first.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4 Identity() { return {}; }
    /// Scales, then rotates, then translates.
    static Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4 Translate(Vector3 offset) { return Trs(offset, {}, Vector3::One()); }
    static Matrix4 Rotate(Quaternion rotation) { return Trs({}, rotation, Vector3::One()); }
    static Matrix4 Scale(Vector3 scale) { return Trs({}, {}, scale); }

    /// Both projections take a view space that looks along +Z to OpenGL's clip space, with depth from -1 to 1.
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    /// All zeros when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    float Determinant() const;

    /// For affine matrices; a projection needs ProjectPoint.
    constexpr Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Translation(); }
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return columns[0].XYZ() * v.x + columns[1].XYZ() * v.y + columns[2].XYZ() * v.z;
    }
    /// Multiplies, then divides by w.
    Vector3 ProjectPoint(Vector3 point) const;

    constexpr Vector3 Translation() const { return columns[3].XYZ(); }
    constexpr Vector4 Row(int row) const {
        return {columns[0][row], columns[1][row], columns[2][row], columns[3][row]};
    }
    constexpr float& operator()(int row, int column) { return columns[column][row]; }
    constexpr float operator()(int row, int column) const { return columns[column][row]; }
    /// Sixteen floats, column by column.
    const float* Data() const { return &columns[0].x; }

    friend constexpr Vector4 operator*(const Matrix4& m, Vector4 v) {
        return m.columns[0] * v.x + m.columns[1] * v.y + m.columns[2] * v.z + m.columns[3] * v.w;
    }
    friend constexpr Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
        return {{a * b.columns[0], a * b.columns[1], a * b.columns[2], a * b.columns[3]}};
    }
    bool operator==(const Matrix4&) const = default;
};
