/*
 * Picks a colour along a row of evenly spaced stops and writes colours as hexadecimal text.
 */
#include "foundation/extensions/ColourExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Extensions {

Color GetColourFromArray(std::span<const Color> colours, float decimalProgress) {
    if (colours.empty()) {
        Log::Warning("Extensions.GetColourFromArray - no colours passed in. ");
        return Color::White();
    }
    if (colours.size() == 1 || decimalProgress <= 0) return colours.front();
    // The negated test also catches NaN, which would otherwise reach the cast to an index.
    if (!(decimalProgress < 1)) return Color::White();
    const float position = decimalProgress * static_cast<float>(colours.size() - 1);
    // With three stops, 0.75 gives position 1.5: segment 1, blended halfway. The clamp keeps
    // segment + 1 a valid index if rounding lifts the position to the last stop.
    const size_t segment = std::min(static_cast<size_t>(position), colours.size() - 2);
    return Color::Lerp(colours[segment], colours[segment + 1], position - static_cast<float>(segment));
}

std::string ToRGBHash(Color color) {
    const auto level = [](float channel) { return static_cast<unsigned>(Math::TruncateToInt(channel * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b));
}

}  // namespace Extensions
