#include "engine/math/Color.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
    if (!hasAlpha) packed = packed << 8 | 0xff;
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [=](float offset) {
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value - value * saturation * Math::Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}
