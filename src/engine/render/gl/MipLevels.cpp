/*
 * Builds a texture's mip chain by halving, each level from the one before it, down to 1 by 1. Two
 * buffers take turns as source and target, so their storage is reused from level to level and from
 * texture to texture.
 */
#include "engine/render/gl/MipLevels.h"

#include <algorithm>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace {

constexpr size_t kChannels = Bitmap::kChannels;

/// Each texel averages the two by two below it; an odd last row or column is dropped, as in a box filter.
void Halve(const std::vector<uint8_t>& larger, int width, int height, std::vector<uint8_t>& smaller, int smallWidth,
           int smallHeight) {
    smaller.resize(static_cast<size_t>(smallWidth) * smallHeight * kChannels);
    for (int y = 0; y < smallHeight; ++y) {
        // The clamp matters once one side has shrunk to 1: at height 1 both rows are row 0, which
        // is then averaged with itself instead of reading past the end.
        const size_t below = static_cast<size_t>(std::min(2 * y, height - 1)) * width;
        const size_t above = static_cast<size_t>(std::min(2 * y + 1, height - 1)) * width;
        for (int x = 0; x < smallWidth; ++x) {
            const size_t left = std::min(2 * x, width - 1);
            const size_t right = std::min(2 * x + 1, width - 1);
            uint8_t* target = &smaller[(static_cast<size_t>(y) * smallWidth + x) * kChannels];
            for (size_t channel = 0; channel < kChannels; ++channel) {
                const int sum =
                    larger[(below + left) * kChannels + channel] + larger[(below + right) * kChannels + channel] +
                    larger[(above + left) * kChannels + channel] + larger[(above + right) * kChannels + channel];
                // Adding 2 rounds to nearest: 255, 255, 255 and 254 sum to 1019 and give 255,
                // where plain division would give 254 and darken each level further.
                target[channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
}

}  // namespace

void MipLevels::Upload(std::span<const uint8_t> pixels, int width, int height) {
    _larger.assign(pixels.begin(), pixels.end());
    // A 5 by 2 texture gets 2 by 1 as level 1 and 1 by 1 as level 2; a 1 by 1 texture gets
    // nothing.
    for (int level = 1; width > 1 || height > 1; ++level) {
        const int smallWidth = std::max(width / 2, 1);
        const int smallHeight = std::max(height / 2, 1);
        Halve(_larger, width, height, _smaller, smallWidth, smallHeight);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, smallWidth, smallHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _smaller.data());
        std::swap(_larger, _smaller);
        width = smallWidth;
        height = smallHeight;
    }
}
