#pragma once

#include <span>
#include <string>

#include "engine/math/Color.h"

namespace Extensions {

[[nodiscard]] constexpr Color SetAlpha(Color targ, float alpha) { return targ.WithAlpha(alpha); }
[[nodiscard]] constexpr Color SubtractRGB(Color targ, float val) { return targ - Color{val, val, val, 0}; }

[[nodiscard]] constexpr Color Brighten(Color targ, float amount) {
    return Color::Lerp(targ, Color::White(), amount).WithAlpha(targ.a);
}

/// A colour along evenly spaced stops. From a progress of 1 on it is white, not the last stop.
Color GetColourFromArray(std::span<const Color> colours, float decimalProgress);

/// "#RRGGBB". A channel outside [0, 1] takes more digits.
std::string ToRGBHash(Color color);

}  // namespace Extensions
