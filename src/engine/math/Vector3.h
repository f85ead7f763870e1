/*
 * A value type of three floats with the arithmetic that the rest of the engine's vector work is
 * built from. Compound operators go through the binary ones, lengths and comparisons through Dot,
 * and Lerp through LerpUnclamped, so a change to one of these reaches everything above it. The
 * functions that take vectors by value leave their arguments alone; only the compound operators,
 * the mutable index operator and SmoothDamp's velocity give write access.
 */
#pragma once

#include "engine/math/Vector2.h"

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 FromXY(Vector2 v, float z = 0) { return {v.x, v.y, z}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    /// Exact; see Approximately.
    constexpr bool operator==(const Vector3&) const = default;
    // Index 0 is x, 1 is y and any other is z. The result is a reference, which lets SmoothDamp
    // write one axis at a time.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float length = Length();
        // A vector at or below the limit gives exactly Zero(), so a caller can compare the result
        // with it to learn that there is no direction, as Slerp and RotateTowards do.
        return length > Math::kMinLength ? *this / length : Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // A t outside 0 to 1 runs past the ends: from x = 0 to x = 10, 1.5 gives 15, where Lerp stops
    // at 10.
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    /// Less than Math::kMinLength apart.
    static constexpr bool Approximately(Vector3 a, Vector3 b) {
        // Both sides are squared, which spares the root and keeps this constexpr.
        return (a - b).LengthSquared() < Math::kMinLength * Math::kMinLength;
    }

    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        // Taken axis by axis, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give
        // (1, 3, 0).
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static Vector3 ClampLength(Vector3 v, float maxLength);
    // Ends exactly on the target once it is within maxDistance, so repeated steps do not swing
    // around it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    /// In degrees, 0 to 180; 0 when either has no length.
    static float Angle(Vector3 from, Vector3 to);
    /// In degrees; positive when the turn is clockwise, looking down from the tip of `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Right crossed with Up gives Forward; swapping the arguments flips the sign.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Reflect(Vector3 v, Vector3 unitNormal) {
        // Takes away the part along the normal twice: (1, -1, 0) against (0, 1, 0) has a dot
        // product of -1 and becomes (1, 1, 0). A normal of another length would scale that part
        // wrongly.
        return v - unitNormal * (2 * Dot(v, unitNormal));
    }
    // Divides by the squared length of onto, which therefore need not be a unit vector. A zero
    // onto gives zero.
    static Vector3 Project(Vector3 v, Vector3 onto);
    // With a zero normal nothing is taken away, and v comes back whole.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
    /// Blends direction along the arc and length along a line.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    // Direction and length each move by at most their own limit. The angle is in radians, unlike
    // the result of Angle.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
    // Each axis is damped on its own with its own part of velocity, which is handed on by
    // reference and so has to be kept by the caller between calls.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

    constexpr Vector2 XY() const { return {x, y}; }
    // The z part lands in the y of the result.
    constexpr Vector2 XZ() const { return {x, z}; }
};
