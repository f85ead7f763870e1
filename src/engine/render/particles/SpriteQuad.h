#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

/// Outlines that the sprite shader draws without a texture. `Streak` and `Beam` point along the quad's `up`.
enum class SpriteShape : uint8_t { Soft, Disc, Puff, Square, Ring, Star, Streak, Beam };

struct SpriteQuad {
    Vector3 center;
    /// From the centre to the middles of two edges.
    Vector3 right;
    Vector3 up;
    /// Premultiplied, so that an alpha of 0 adds light.
    Color color;
    SpriteShape shape = SpriteShape::Soft;
};
