/*
 * A pair of floats passed by value, with arithmetic, lengths and blends. The compound operators
 * are built on the plain ones, and the functions that need a direction treat very short vectors as
 * having none. Angles are in degrees, with their code and that of the clamped moves kept out of
 * line.
 */
#pragma once

#include "engine/math/Math.h"

struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // Zero is not checked for and gives infinities or NaN; Normalized tests the length first.
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    /// Exact; see Approximately.
    constexpr bool operator==(const Vector2&) const = default;
    // Any index other than 0 reads y, so a wrong one goes unnoticed.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // Needs no square root, so it suits comparisons, provided the limit is squared too.
    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Length();
        // The limit also keeps the division away from zero: a length of 0.000001 gives Zero, not a
        // unit vector made of rounding error.
        return length > Math::kMinLength ? *this / length : Zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Multiplies axis by axis; there is no operator for it, as `*` takes only a number.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // A `t` of 1.5 goes half as far again beyond `to`; Lerp would stop there.
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    /// Less than Math::kMinLength apart.
    static constexpr bool Approximately(Vector2 a, Vector2 b) {
        // Both sides are squared to save the root. The tolerance is absolute, so it does not grow
        // with large coordinates.
        return (a - b).LengthSquared() < Math::kMinLength * Math::kMinLength;
    }

    // Picks each axis separately, so the result may be neither input: (1, 4) and (3, 2) give (1,
    // 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // Shortens a vector that is too long and keeps its direction; shorter ones come back
    // unchanged.
    static Vector2 ClampLength(Vector2 v, float maxLength);
    // Lands exactly on the target once it is within reach, so repeated steps do not circle it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    /// In degrees, 0 to 180; 0 when either has no length.
    static float Angle(Vector2 from, Vector2 to);
    /// In degrees; anticlockwise is positive.
    static float SignedAngle(Vector2 from, Vector2 to);
};
