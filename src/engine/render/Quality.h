#pragma once

#include <span>
#include <string_view>

struct QualityLevel {
    std::string_view name;
    /// In texels; 0 draws no shadows.
    int shadowMapSize;
    bool softShadows;
    /// For each pixel, to smooth edges.
    int samples;
    /// The world is drawn with no more pixels than this on the screen's short side, and then stretched to fill it;
    /// 0 draws it at the screen's own size. What lies on the screen is drawn at its own size.
    int worldShortSide = 0;
};

namespace Quality {

/// The cheapest first.
std::span<const QualityLevel> Levels();

/// Until one is set, the best that the graphics device is likely to draw at speed.
int LevelIndex();
const QualityLevel& Level();

/// Throws `IndexError`.
void SetLevel(int index);

}  // namespace Quality
