/*
 * Limits, steps and measures 2D vectors, guarding the cases where a length of zero would be
 * divided by.
 */
#include "engine/math/Vector2.h"

Vector2 Vector2::ClampLength(Vector2 v, float maxLength) {
    return v.LengthSquared() > maxLength * maxLength ? v / v.Length() * maxLength : v;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The zero test matters when `maxDistance` is negative, which moves away from the target.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

float Vector2::Angle(Vector2 from, Vector2 to) { return std::abs(SignedAngle(from, to)); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    if (from == Zero() || to == Zero()) return 0;
    const float cross = from.x * to.y - from.y * to.x;
    // Opposite vectors have a cross product of 0, which Sign counts as positive, so they give 180
    // and not -180.
    return std::atan2(std::abs(cross), Dot(from, to)) * Math::kRadToDeg * Math::Sign(cross);
}
