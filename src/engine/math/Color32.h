/*
 * Packs a Color into bytes and back, clamping whatever lies outside 0 to 1 on the way in.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

/// A colour of one byte a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        // Adding a half makes the cast round to nearest: 0.5 gives 128. NaN fails the comparison
        // and becomes 0, so it never reaches the cast.
        return channel > 0 ? static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f) : 0;
    }
};
