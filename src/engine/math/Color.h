/*
 * Holds a colour as four floats with arithmetic that works channel by channel. Results are not
 * clamped, so sums and differences may leave the usual range until something such as Color32
 * narrows them. Alpha takes part in the operators like any other channel.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

/// Channels run from 0 to 1, but are not held to it.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque by default, which is why the three-value constants below need no alpha.
    float a = 1;

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    // Alpha is subtracted too, so the difference of two opaque colours has alpha 0.
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha as well; follow with WithAlpha to change brightness alone.
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr bool operator==(const Color&) const = default;

    // A `t` outside 0 to 1 carries on past the ends; Lerp clamps it first.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};
