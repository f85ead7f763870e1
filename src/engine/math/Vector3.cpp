/*
 * Steps, angles, projections and turns for Vector3, where a length may have to be divided out.
 * Inputs without a direction are handled first, so the branches that divide have a length to
 * divide by. Slerp and RotateTowards split a vector into a unit direction, which a quaternion
 * turns, and a length, which changes on its own.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

Vector3 Vector3::ClampLength(Vector3 v, float maxLength) {
    // Comparing squares spares the root for a vector that is short enough. (3, 4, 0) with a limit
    // of 2 gives 25 > 4 and becomes (1.2, 1.6, 0).
    return v.LengthSquared() > maxLength * maxLength ? v / v.Length() * maxLength : v;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The zero test matters for a negative maxDistance, which fails the second test and would then
    // divide by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    if (from == Zero() || to == Zero()) return 0;
    // Both arguments scale with the two lengths alike, so neither vector has to be normalized, and
    // the result stays accurate near 0 and 180 degrees, where acos does not.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * Math::kRadToDeg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // From Forward to Right the cross product is (0, 1, 0), so around Up the result is 90.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto) {
    const float lengthSquared = onto.LengthSquared();
    return lengthSquared > 0 ? onto * (Dot(v, onto) / lengthSquared) : Zero();
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    if (from.Normalized() == Zero() || to.Normalized() == Zero()) return Lerp(from, to, t);
    const Quaternion turn = Quaternion::Slerp(Quaternion::Identity(), Quaternion::FromTo(from, to), t);
    return turn * from.Normalized() * Math::Lerp(from.Length(), to.Length(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    if (current.Normalized() == Zero() || target.Normalized() == Zero()) {
        return MoveTowards(current, target, maxLengthChange);
    }
    // The limit comes in radians, but the quaternion call takes degrees.
    const Quaternion turn = Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::FromTo(current, target),
                                                      maxRadians * Math::kRadToDeg);
    return turn * current.Normalized() * Math::MoveTowards(current.Length(), target.Length(), maxLengthChange);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = Math::SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}
