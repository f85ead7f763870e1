/*
 * Builds transforms and projections and inverts them, handing the harder algebra to GLM. Values
 * cross over by bit cast, as both sides store four columns of four floats.
 */
#include "engine/math/Matrix4.h"

#include <bit>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace {

// Reordering or adding members in Matrix4 would break this: a new size fails to compile, a new
// order silently scrambles the matrix.
glm::mat4 ToGlm(const Matrix4& m) { return std::bit_cast<glm::mat4>(m); }
Matrix4 FromGlm(const glm::mat4& m) { return std::bit_cast<Matrix4>(m); }

}  // namespace

Matrix4 Matrix4::Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    // Each of the first three columns is where a rotated axis lands, times its scale. The formula
    // expects a unit quaternion; other lengths distort the result.
    return {{Vector4{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0} * scale.x,
             Vector4{2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0} * scale.y,
             Vector4{2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0} * scale.z,
             Vector4{position.x, position.y, position.z, 1}}};
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalFovDegrees * Math::kDegToRad, aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

// Checked first because GLM divides by the determinant without testing it.
Matrix4 Matrix4::Inverse() const { return FromGlm(Determinant() == 0 ? glm::mat4(0) : glm::inverse(ToGlm(*this))); }

// Columns are filled from rows, which swaps the two.
Matrix4 Matrix4::Transposed() const { return {{Row(0), Row(1), Row(2), Row(3)}}; }

float Matrix4::Determinant() const { return glm::determinant(ToGlm(*this)); }

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
    const Vector4 clip = *this * Vector4{point.x, point.y, point.z, 1};
    // In a perspective projection w is the view depth, so a point level with the eye would divide
    // by zero; it gives zero instead.
    return clip.w == 0 ? Vector3::Zero() : clip.XYZ() / clip.w;
}
