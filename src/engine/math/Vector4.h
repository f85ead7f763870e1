/*
 * A value type of four floats, with the same arithmetic as Vector3 carried over to w. Length,
 * distance, blending and comparison treat w as one more component and give it no special meaning
 * as a homogeneous coordinate. As in Vector3, the compound operators rest on the binary ones, and
 * lengths on Dot.
 */
#pragma once

#include "engine/math/Vector3.h"

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static constexpr Vector4 Zero() { return {}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    /// Exact; see Approximately.
    constexpr bool operator==(const Vector4&) const = default;
    // Indices 0, 1 and 2 are x, y and z, and any other is w.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }

    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero for a vector too short to have a direction.
    Vector4 Normalized() const {
        const float length = Length();
        // The test comes before the division, so a zero vector gives zero rather than NaN.
        return length > Math::kMinLength ? *this / length : Zero();
    }

    // Since w counts, (0, 0, 0, 1) has length 1, and two points that differ only in w are apart.
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Length(); }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        // Clamping t keeps the result between the two ends; LerpUnclamped runs past them.
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    /// Less than Math::kMinLength apart.
    static constexpr bool Approximately(Vector4 a, Vector4 b) {
        return (a - b).LengthSquared() < Math::kMinLength * Math::kMinLength;
    }

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3). A point after a
    // perspective projection needs the division first.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
};
