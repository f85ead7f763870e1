/*
 * Parses hex colours by packing the digits into one 32-bit number, red in the top byte, and
 * slicing it into channels.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is not a hex digit; eight digits at most
    // cannot overflow 32 bits.
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
    // Six digits are moved up to make room for an opaque alpha: 0xff8000 becomes 0xff8000ff.
    if (!hasAlpha) packed = packed << 8 | 0xff;
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
