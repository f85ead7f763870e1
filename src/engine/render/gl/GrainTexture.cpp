/*
 * Builds a square texture of noise that tiles without a seam. Random values sit on grids of
 * several sizes, and each texel blends the four around it; each colour channel then mixes grids of
 * its own choice. The texels are computed on the CPU and sent once.
 */
#include "engine/render/gl/GrainTexture.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color32.h"

namespace {

constexpr int kSize = 256;

/// Smooth noise from 0 to 1 that repeats after `cells` cells each way.
class ValueNoise {
public:
    explicit ValueNoise(int cells) : _cells(cells), _values(static_cast<size_t>(cells) * cells) {
        RandomGenerator random(cells);
        for (float& value : _values) value = random.Value();
    }

    // With 5 cells, x = 100 gives 500: column 1, and 244 / 256 of the way to column 2.
    float At(int x, int y) const {
        const int column = x * _cells / kSize;
        const int row = y * _cells / kSize;
        const float across = static_cast<float>(x * _cells % kSize) / kSize;
        const float down = static_cast<float>(y * _cells % kSize) / kSize;
        return Math::SmoothStep(Math::SmoothStep(Corner(column, row), Corner(column + 1, row), across),
                                Math::SmoothStep(Corner(column, row + 1), Corner(column + 1, row + 1), across), down);
    }

private:
    // Wraps past the last cell, so column 5 of 5 reads column 0 and opposite edges meet.
    float Corner(int column, int row) const { return _values[row % _cells * _cells + column % _cells]; }

    int _cells;
    std::vector<float> _values;
};

std::vector<Color32> MakeTexels() {
    // `flecks` has a cell for each texel, so it is never blended.
    const ValueNoise broad(5), drifts(11), patches(14), lobes(37), edges(90), flecks(kSize);
    std::vector<Color32> texels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The weights of each channel add up to 1, which keeps the sums within 0 to 1. Blue
            // reads `lobes` with x and y exchanged, so that its pattern does not lie over green's.
            texels.push_back(Color32::From({0.6f * broad.At(x, y) + 0.4f * drifts.At(x, y),
                                            0.6f * patches.At(x, y) + 0.28f * lobes.At(x, y) + 0.12f * edges.At(x, y),
                                            0.65f * flecks.At(x, y) + 0.35f * lobes.At(y, x)}));
        }
    }
    return texels;
}

}  // namespace

GlTexture MakeGrainTexture() {
    GlTexture texture;
    BindTexture(TextureUnit::Grain, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, MakeTexels().data());
    // Only the first level exists; a mipmapped filter would leave the texture incomplete.
    SetSampling(GL_LINEAR, GL_LINEAR, GL_REPEAT);
    return texture;
}
