/*
 * Makes, blends and measures rotations, using GLM for slerp and for conversions to and from
 * matrices. Degrees become radians on the way in and turn back on the way out. Most of the special
 * cases deal with directions that have no length or are parallel, and with `q` and `-q` being the
 * same rotation.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// GLM's constructor takes w first, whereas Quaternion stores it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise just below zero reads as 0, not as 360.
float ToPositiveDegrees(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    // A real negative angle wraps, so -90 gives 270, while -0.00005 falls through to 0.
    if (degrees < -kNoise) return static_cast<float>(degrees + 360);
    return degrees <= 0 ? 0 : static_cast<float>(degrees);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // A quaternion holds the sine and cosine of half its angle.
    const Vector3 half = degrees * (Math::kDegToRad / 2);
    const Quaternion pitch{std::sin(half.x), 0, 0, std::cos(half.x)};
    const Quaternion yaw{0, std::sin(half.y), 0, std::cos(half.y)};
    const Quaternion roll{0, 0, std::sin(half.z), std::cos(half.z)};
    // The rightmost factor acts first, so swapping these changes the rotation. EulerAngles relies
    // on the same order.
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    if (axis == Vector3::Zero()) return Identity();
    return FromGlm(glm::angleAxis(degrees * Math::kDegToRad, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    // With `up` parallel to `forward` there is no sideways direction, so roll is left to the
    // shortest turn. A zero `forward` also ends here and gives the identity.
    if (right == Vector3::Zero()) return FromTo(Vector3::Forward(), forward);
    // The up axis is worked out afresh, so `up` need not be at right angles to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.Normalized() == Vector3::Zero()) {
        // No axis means the directions agree, one is zero, or they are opposed; only the last
        // needs a turn.
        if (Vector3::Dot(from, to) >= 0) return Identity();
        // Any axis at right angles will do for a half turn. Up is avoided when `from` is nearly
        // vertical, as little of it would be left after the projection.
        axis = Vector3::ProjectOnPlane(std::abs(from.y) < 0.9f ? Vector3::Up() : Vector3::Right(), from);
    }
    return AngleAxis(Vector3::Angle(from, to), axis);
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float a = 1 - t;
    // Flipping the sign of `to` keeps its rotation but makes the blend take the short way.
    const float b = t * Math::Sign(Dot(from, to));
    const Quaternion sum{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b};
    return sum.Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Testing for 0 separately avoids dividing by it when `maxDegrees` is negative. Turns 90
    // degrees apart with a limit of 30 use a `t` of one third.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Equal inputs give exactly 0, without rounding noise from the product below.
    if (a == b) return 0;
    const Quaternion turn = a.Inverse() * b;
    // The absolute w picks the shorter turn, so the result is at most 180. The arctangent stays
    // accurate for small angles, where an arccosine would not.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * Math::kRadToDeg;
}

Vector3 Quaternion::EulerAngles() const {
    constexpr double kGimbalLock = 1e-5;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // The horizontal length of the turned +Z axis, which is the cosine of the pitch.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same line, so the whole turn is
    // reported as yaw.
    if (level < kGimbalLock) return {pitch, ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(m[2].x, m[2].z)), ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : Identity();
}
